#pragma once
// Fills a record from one CSV row: pass it to the record's Fields. The n-th field
// takes the n-th cell; every cell that does not fit its field is reported with the
// file, line, column and field name.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/tables/EnumNames.h"
#include "game/tables/RecordText.h"
#include "tools/tables/CellParse.h"
#include "tools/tables/Csv.h"
#include "tools/tables/Diagnostics.h"

namespace quorvel::tabletools {

class CsvRecordParser {
public:
    // The row must have one cell per field; the caller checks the count first.
    CsvRecordParser(const CsvRow& row, std::string_view file, Diagnostics& diagnostics)
        : row_(row), file_(file), diagnostics_(diagnostics) {}

    void operator()(std::string_view name, std::int32_t& value) {
        Take(name, [&](std::string_view text, std::string& error) { return ParseInt32(text, value, error); });
    }
    template <class E>
    void operator()(std::string_view name, std::int32_t& value, NamedBy<E>) {
        Take(name, [&](std::string_view text, std::string& error) {
            return ParseNamedInt32(EnumTraits<E>::Entries(), EnumTraits<E>::TypeName, text, value, error);
        });
    }
    void operator()(std::string_view name, float& value) {
        Take(name, [&](std::string_view text, std::string& error) { return ParseFloat(text, value, error); });
    }
    void operator()(std::string_view name, std::string& value) {
        Take(name, [&](std::string_view text, std::string&) {
            value = text;
            return true;
        });
    }
    void operator()(std::string_view name, RecordText& value) {
        Take(name, [&](std::string_view text, std::string&) {
            value = text;
            return true;
        });
    }
    void operator()(std::string_view name, std::vector<std::int32_t>& value) {
        Take(name, [&](std::string_view text, std::string& error) { return ParseInt32List(text, value, error); });
    }
    // An enumeration stored as text: the cell must be an enumerator name.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view name, E& value) {
        Take(name, [&](std::string_view text, std::string& error) {
            std::int32_t number = 0;
            if (!ParseEnumeratorName(EnumTraits<E>::Entries(), EnumTraits<E>::TypeName, text, number, error)) {
                return false;
            }
            value = static_cast<E>(number);
            return true;
        });
    }

    // True when every cell so far fitted its field.
    bool Ok() const { return errors_ == 0; }
    // True when the first cell (the key) fitted its field.
    bool KeyOk() const { return keyOk_; }

private:
    template <class Parse>
    void Take(std::string_view name, Parse&& parse) {
        std::size_t index = column_++;
        if (index >= row_.Cells.size()) return;
        std::string error;
        bool ok = parse(std::string_view(row_.Cells[index]), error);
        if (index == 0) keyOk_ = ok;
        if (ok) return;
        ++errors_;
        diagnostics_.Add(file_, row_.Line, static_cast<int>(index) + 1, name, std::move(error));
    }

    const CsvRow& row_;
    std::string_view file_;
    Diagnostics& diagnostics_;
    std::size_t column_ = 0;
    int errors_ = 0;
    bool keyOk_ = false;
};

}  // namespace quorvel::tabletools
