/*
 * Splits CSV text into rows with a state machine that looks at one byte at a time. Parse calls
 * Step until the text ends or an error is set; Step gathers bytes in field_, EndField moves the
 * field to cells_, and EndRow moves the cells to the document. Lines are counted as breaks are
 * consumed, which gives rows and errors their place. A parser serves one text, since Parse moves
 * its document out.
 */
#include "tools/tables/Csv.h"

#include <cstdint>

namespace quorvel::tabletools {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<std::uint8_t>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The smallest value that needs this many bytes; anything below it is an overlong form. C0
        // 80 decodes to 0, under 0x80, and is refused.
        std::uint32_t minimum = 0;
        std::uint32_t value = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, minimum = 0x80, value = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, minimum = 0x800, value = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, minimum = 0x10000, value = c & 0x07u;
        } else {
            return false;
        }
        // Keeps the loop below from reading past the end when the text stops inside a character.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
            value = value << 6 | (next & 0x3Fu);
        }
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

namespace {

class CsvParser {
public:
    explicit CsvParser(std::string_view text) : text_(text) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
    }

    CsvDocument Parse() {
        rowLine_ = line_;
        while (pos_ < text_.size() && !document_.Error) Step(text_[pos_]);
        if (document_.Error) return std::move(document_);
        // An open quote swallows the rest of the text, so the error points at where it began, not
        // at the end.
        if (state_ == State::Quoted) {
            Fail(quoteLine_, quoteColumn_, "the quoted field is never closed");
        } else if (state_ != State::FieldStart || !cells_.empty()) {
            // The last row needs no line break. Text ending in "a," stops in FieldStart with one
            // cell held, so its empty second field still counts; after a final line break no cells
            // are held and no row is added.
            EndRow();
        }
        return std::move(document_);
    }

private:
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };

    bool AtLineBreak(char c) const { return c == '\n' || c == '\r'; }

    // Consumes a line break (CRLF, LF or CR) at the position.
    void TakeLineBreak() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    int Column() const { return static_cast<int>(cells_.size()) + 1; }

    void Step(char c) {
        switch (state_) {
            case State::FieldStart:
                if (c == '"') {
                    state_ = State::Quoted;
                    quoted_ = true;
                    quoteLine_ = line_;
                    quoteColumn_ = Column();
                    ++pos_;
                } else if (c == ',') {
                    EndField();
                    ++pos_;
                } else if (AtLineBreak(c)) {
                    EndRowAtLineBreak();
                } else {
                    // pos_ stays put, so the next Step handles this same byte as Unquoted.
                    state_ = State::Unquoted;
                }
                return;
            case State::Unquoted:
                if (c == ',') {
                    EndField();
                    ++pos_;
                } else if (AtLineBreak(c)) {
                    EndRowAtLineBreak();
                } else if (c == '"') {
                    Fail(line_, Column(), "a quote inside an unquoted field; quote the whole field and double the quote");
                } else {
                    field_ += c;
                    ++pos_;
                }
                return;
            case State::Quoted:
                if (c == '"') {
                    // This quote may close the field or be the first of a doubled pair; the next
                    // byte decides.
                    state_ = State::AfterQuote;
                    ++pos_;
                } else if (AtLineBreak(c)) {
                    field_ += '\n';
                    // Advances line_ but not rowLine_, so a row spanning several lines keeps the
                    // line it starts on.
                    TakeLineBreak();
                } else {
                    field_ += c;
                    ++pos_;
                }
                return;
            case State::AfterQuote:
                if (c == '"') {
                    field_ += '"';
                    state_ = State::Quoted;
                    ++pos_;
                } else if (c == ',') {
                    EndField();
                    ++pos_;
                } else if (AtLineBreak(c)) {
                    EndRowAtLineBreak();
                } else {
                    Fail(line_, Column(), "text after the closing quote of a field");
                }
                return;
        }
    }

    void EndField() {
        // Checked before the push, while Column() still gives this field's index.
        if (!IsValidUtf8(field_)) {
            Fail(rowLine_, Column(), "the field is not valid UTF-8");
            return;
        }
        cells_.push_back(std::move(field_));
        field_.clear();
        // Saved before the reset because EndRow needs it after the field is gone.
        lastQuoted_ = quoted_;
        quoted_ = false;
        state_ = State::FieldStart;
    }

    void EndRow() {
        EndField();
        if (document_.Error) return;
        // An empty line arrives as one empty unquoted cell and is dropped, while a line holding
        // just "" is a real row with one empty cell.
        bool blank = cells_.size() == 1 && cells_[0].empty() && !lastQuoted_;
        if (!blank) document_.Rows.push_back({rowLine_, std::move(cells_)});
        cells_.clear();
    }

    void EndRowAtLineBreak() {
        EndRow();
        TakeLineBreak();
        rowLine_ = line_;
    }

    void Fail(int line, int column, std::string message) {
        // Setting Error is what ends the loop in Parse.
        document_.Error = CsvError{line, column, std::move(message)};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int rowLine_ = 1;
    State state_ = State::FieldStart;
    std::string field_;
    std::vector<std::string> cells_;
    bool quoted_ = false;
    bool lastQuoted_ = false;
    int quoteLine_ = 0;
    int quoteColumn_ = 0;
    CsvDocument document_;
};

}  // namespace

CsvDocument ParseCsv(std::string_view text) { return CsvParser(text).Parse(); }

}  // namespace quorvel::tabletools
