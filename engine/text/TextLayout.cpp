#include "engine/text/TextLayout.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

// One code point of the plain text with what decides its run.
struct Glyph {
    std::size_t Begin = 0;
    std::size_t End = 0;
    char32_t CodePoint = 0;
    std::size_t Face = 0;
    std::string_view Script;
    Color Tint;
    bool Space = false;
};

char32_t Decode(std::string_view s, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(at);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++at;
    for (int i = 0; i < extra && at < s.size(); ++i, ++at) cp = (cp << 6) | (byte(at) & 0x3F);
    return cp;
}

std::string_view ScriptByIcu(char32_t cp) {
    // Short names by script code, looked up once each (the lookup searches ICU's tables).
    thread_local std::array<std::string_view, USCRIPT_CODE_LIMIT> names{};
    thread_local std::array<bool, USCRIPT_CODE_LIMIT> named{};
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode code = uscript_getScript(static_cast<UChar32>(cp), &status);
    if (U_FAILURE(status) || code == USCRIPT_COMMON || code == USCRIPT_INHERITED) return {};
    if (code < 0 || code >= USCRIPT_CODE_LIMIT) return {};
    if (!named[code]) {
        const char* name = uscript_getShortName(code);
        names[code] = name ? std::string_view(name) : std::string_view();
        named[code] = true;
    }
    return names[code];
}

// The script of a code point by ICU ("" for common and inherited), from a table for ASCII.
std::string_view ScriptOf(char32_t cp) {
    thread_local const std::array<std::string_view, 128> ascii = [] {
        std::array<std::string_view, 128> table{};
        for (char32_t c = 0; c < 128; ++c) table[c] = ScriptByIcu(c);
        return table;
    }();
    return cp < 128 ? ascii[cp] : ScriptByIcu(cp);
}

// Whether a code point is white space, by ICU, from a table for ASCII.
bool IsSpace(char32_t cp) {
    static const std::array<bool, 128> ascii = [] {
        std::array<bool, 128> table{};
        for (UChar32 c = 0; c < 128; ++c) table[static_cast<std::size_t>(c)] = u_isWhitespace(c);
        return table;
    }();
    return cp < 128 ? ascii[cp] : u_isWhitespace(static_cast<UChar32>(cp));
}

// Reads the plain text into glyphs: face by coverage, script by Unicode (common
// characters join the script and, where the face has them, the face before them).
void ReadGlyphs(const RichText& rich, const Font& font, Color base, std::vector<Glyph>& glyphs) {
    std::string_view text = rich.Plain;
    glyphs.clear();
    glyphs.reserve(text.size());
    std::string_view lastScript = "Latn";
    std::size_t lastFace = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Filled in place: a glyph put together aside and copied in costs more than
        // all that decides it.
        Glyph& g = glyphs.emplace_back();
        g.Begin = at;
        g.CodePoint = Decode(text, at);
        g.End = at;
        g.Space = IsSpace(g.CodePoint);
        std::string_view script = ScriptOf(g.CodePoint);
        if (script.empty()) {
            g.Script = lastScript;
            g.Face = font.Faces()[lastFace]->Provides(g.CodePoint) ? lastFace : font.FaceFor(g.CodePoint);
        } else {
            g.Script = lastScript = script;
            g.Face = lastFace = font.FaceFor(g.CodePoint);
        }
        g.Tint = base;
        for (const ColorSpan& span : rich.Spans) {
            if (g.Begin >= span.Begin && g.Begin < span.End) g.Tint = span.Value;
        }
    }
}

// Measures and builds the lines of one hard line. The hard line is cut into spans of
// one face, script and colour, each shaped once; a stretch of a span is measured from
// the span's glyphs (ShapedText::Width), which gives what measuring the stretch on its
// own gives, so wrapping measures every candidate line without shaping it again. Where
// a stretch cannot be cut cleanly from its span it is measured on its own.
class Builder {
public:
    Builder(const std::string& plain, const std::vector<Glyph>& glyphs, const Font& font, int size)
        : plain_(plain), glyphs_(glyphs), font_(font), size_(size) {}

    // Shapes the spans of the hard line of glyphs [first, last).
    void Start(std::size_t first, std::size_t last) {
        spans_.clear();
        meter_.First = kNone;
        measured_.fill(Measured{});
        for (std::size_t i = first; i < last;) {
            std::size_t j = i + 1;
            while (j < last && SameRun(glyphs_[i], glyphs_[j])) ++j;
            Span span{i, j, glyphs_[i].Begin, std::string_view(plain_).substr(glyphs_[i].Begin, glyphs_[j - 1].End - glyphs_[i].Begin), nullptr};
            span.Shaped = Face(i).Shape(span.Text, size_, glyphs_[i].Script);
            spans_.push_back(span);
            i = j;
        }
    }

    // Whether no line of the hard line can be wider than the whole of it: every span
    // shaped, no glyph moving the pen back. Then a hard line that fits needs no breaks.
    bool WidestWhole() const {
        for (const Span& span : spans_) {
            if (!span.Shaped) return false;
            for (const ShapedGlyph& glyph : span.Shaped->Glyphs) {
                if (glyph.Advance < 0) return false;
            }
        }
        return true;
    }

    // Width of the line of glyphs [first, last) without its trailing spaces. Lines that
    // begin where the one measured before began and end no sooner go on from where it
    // ended: the spans it covered whole are not measured again, nor the glyphs of the
    // span it ended in.
    float Width(std::size_t first, std::size_t last) {
        last = Trimmed(first, last);
        LineMeter& m = meter_;
        if (m.First != first || last < m.Last) {
            m.First = first;
            m.Span = 0;
            while (m.Span + 1 < spans_.size() && spans_[m.Span].Last <= first) ++m.Span;
            m.Before = 0;
            m.InSpan.reset();
        }
        m.Last = last;
        // As ForEachRun would add them: the spans the line covers, left to right.
        while (m.Span + 1 < spans_.size() && spans_[m.Span].Last < last) {
            const Span& span = spans_[m.Span];
            const std::size_t i = std::max(first, span.First);
            if (i < span.Last) m.Before += Measure(span, i, span.Last);
            ++m.Span;
            m.InSpan.reset();
        }
        if (spans_.empty()) return m.Before;
        const Span& span = spans_[m.Span];
        const std::size_t i = std::max(first, span.First), j = std::min(last, span.Last);
        if (i >= j) return m.Before;
        if (!span.Shaped) return m.Before + Measure(span, i, j);
        if (!m.InSpan) m.InSpan.emplace(*span.Shaped, glyphs_[i].Begin - span.Begin);
        const std::size_t end = glyphs_[j - 1].End;
        std::optional<float> width = m.InSpan->WidthTo(end - span.Begin);
        if (!width) width = MeasureOnItsOwn(i, j);
        Remember(span, i, j, *width);
        return m.Before + *width;
    }

    // Runs of glyphs [first, last), measured; trailing spaces left out when trim is set.
    TextLine Line(std::size_t first, std::size_t last, bool trim) const {
        if (trim) last = Trimmed(first, last);
        TextLine line;
        float x = 0;
        ForEachRun(first, last, [&](const Span& span, std::size_t i, std::size_t j) {
            TextRun run;
            run.Text = plain_.substr(glyphs_[i].Begin, glyphs_[j - 1].End - glyphs_[i].Begin);
            run.Face = glyphs_[i].Face;
            run.Script = std::string(glyphs_[i].Script);
            run.RunColor = glyphs_[i].Tint;
            run.X = x;
            run.Width = Measure(span, i, j);
            x += run.Width;
            line.Runs.push_back(std::move(run));
        });
        line.Width = x;
        return line;
    }

private:
    struct Span {
        std::size_t First = 0, Last = 0;  // glyphs
        std::size_t Begin = 0;            // byte offset of the first glyph in the plain text
        std::string_view Text;
        std::shared_ptr<const ShapedText> Shaped;
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Where the last Width left off: the line's first glyph and (trimmed) end, the span
    // it ended in, the sum of the spans before that one, and the meter inside it.
    struct LineMeter {
        std::size_t First = kNone;
        std::size_t Last = 0;
        std::size_t Span = 0;
        float Before = 0;
        std::optional<ShapedText::Meter> InSpan;
    };

    static bool SameRun(const Glyph& a, const Glyph& b) {
        // Script names mostly come from one table: the same name is the same view.
        const bool sameScript = (a.Script.data() == b.Script.data() && a.Script.size() == b.Script.size()) ||
                                a.Script == b.Script;
        return a.Face == b.Face && sameScript && a.Tint == b.Tint;
    }

    FontFace& Face(std::size_t glyph) const { return *font_.Faces()[glyphs_[glyph].Face]; }

    std::size_t Trimmed(std::size_t first, std::size_t last) const {
        while (last > first && (glyphs_[last - 1].Space || glyphs_[last - 1].CodePoint == '\n')) --last;
        return last;
    }

    // Calls f(span, i, j) for each run [i, j) of glyphs [first, last), in order: the
    // part of the line in one span.
    template <typename F>
    void ForEachRun(std::size_t first, std::size_t last, F&& f) const {
        for (const Span& span : spans_) {
            const std::size_t i = std::max(first, span.First), j = std::min(last, span.Last);
            if (i < j) f(span, i, j);
        }
    }

    // Width of glyphs [i, j) of a span, as measured on their own. A line is built right
    // after its width was measured, from the same stretches.
    float Measure(const Span& span, std::size_t i, std::size_t j) const {
        for (const Measured& known : measured_) {
            if (known.Of == &span && known.First == i && known.Last == j) return known.Width;
        }
        const std::size_t begin = glyphs_[i].Begin, end = glyphs_[j - 1].End;
        std::optional<float> width;
        if (span.Shaped) width = span.Shaped->Width(begin - span.Begin, end - span.Begin);
        if (!width) width = MeasureOnItsOwn(i, j);
        Remember(span, i, j, *width);
        return *width;
    }

    // Width of glyphs [i, j) of one span shaped on their own.
    float MeasureOnItsOwn(std::size_t i, std::size_t j) const {
        const std::size_t begin = glyphs_[i].Begin, end = glyphs_[j - 1].End;
        return Face(i).Measure(std::string_view(plain_).substr(begin, end - begin), size_, glyphs_[i].Script);
    }

    void Remember(const Span& span, std::size_t i, std::size_t j, float width) const {
        measured_[measuredNext_] = {&span, i, j, width};
        measuredNext_ = (measuredNext_ + 1) % measured_.size();
    }

    const std::string& plain_;
    const std::vector<Glyph>& glyphs_;
    const Font& font_;
    int size_;
    std::vector<Span> spans_;
    LineMeter meter_;
    // The last few stretches measured: the candidate lines wrapping tried last, of
    // which the one that fitted is the line built next.
    struct Measured {
        const Span* Of = nullptr;
        std::size_t First = 0, Last = 0;
        float Width = 0;
    };
    mutable std::array<Measured, 4> measured_{};
    mutable std::size_t measuredNext_ = 0;
};

// Index of the first glyph that begins at or after a byte offset.
std::size_t GlyphAt(const std::vector<Glyph>& glyphs, std::size_t offset) {
    std::size_t lo = 0, hi = glyphs.size();
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (glyphs[mid].Begin < offset) lo = mid + 1; else hi = mid;
    }
    return lo;
}

// A text read into glyphs. A label lays its text out unwrapped and then wrapped, one
// right after the other; the last text read is kept for the second.
struct Read {
    std::string Text;
    std::shared_ptr<const Font> TextFont;
    bool Markup = true;
    Color Base;
    RichText Rich;
    std::vector<Glyph> Glyphs;
};

const Read& ReadText(std::string_view text, const TextSettings& settings) {
    thread_local Read last;
    if (last.TextFont == settings.TextFont && last.Markup == settings.RichText && last.Base == settings.BaseColor &&
        last.Text == text) {
        return last;
    }
    last.Text.assign(text);
    last.TextFont = settings.TextFont;
    last.Markup = settings.RichText;
    last.Base = settings.BaseColor;
    if (settings.RichText) {
        last.Rich = ParseRichText(text);
    } else {
        last.Rich.Plain.assign(text);
        last.Rich.Spans.clear();
    }
    ReadGlyphs(last.Rich, *settings.TextFont, settings.BaseColor, last.Glyphs);
    return last;
}

// A little slack so that a text measured unwrapped fits again at its own width.
float Limit(float wrapWidth) { return wrapWidth + 0.01f; }

}  // namespace

bool HoldsUnbroken(const TextLayout& unwrapped, float wrapWidth) {
    return !unwrapped.SoftBreaks && unwrapped.WholeLinesWidest && unwrapped.Width <= Limit(wrapWidth);
}

TextLayout LayOutText(std::string_view text, const TextSettings& settings, float wrapWidth) {
    TextLayout layout;
    if (!settings.TextFont) return layout;
    const Font& font = *settings.TextFont;
    const int size = std::max(1, static_cast<int>(std::lround(settings.FontSize)));
    FaceMetrics metrics = font.Primary().Metrics(size);
    layout.LineHeight = metrics.LineSkip * settings.LineSpacing;
    layout.Ascent = metrics.Ascent;
    layout.WholeLinesWidest = true;
    if (text.empty()) return layout;

    const Read& read = ReadText(text, settings);
    const RichText& rich = read.Rich;
    const std::vector<Glyph>& glyphs = read.Glyphs;
    Builder builder(rich.Plain, glyphs, font, size);
    const bool wraps = wrapWidth > 0 && std::isfinite(wrapWidth);
    const float limit = Limit(wrapWidth);

    auto emit = [&](TextLine line) {
        line.Top = static_cast<float>(layout.Lines.size()) * layout.LineHeight;
        layout.Width = std::max(layout.Width, line.Width);
        layout.Lines.push_back(std::move(line));
    };

    // Hard lines end at line feeds; each is wrapped on its own.
    std::size_t lineStart = 0;
    while (lineStart <= glyphs.size()) {
        std::size_t lineEnd = lineStart;
        while (lineEnd < glyphs.size() && glyphs[lineEnd].CodePoint != '\n') ++lineEnd;
        builder.Start(lineStart, lineEnd);
        const bool widestWhole = lineEnd == lineStart || builder.WidestWhole();
        layout.WholeLinesWidest = layout.WholeLinesWidest && widestWhole;
        const std::size_t linesBefore = layout.Lines.size();
        const float whole = wraps && lineEnd > lineStart ? builder.Width(lineStart, lineEnd) : 0;
        layout.UnwrappedWidth = std::max(layout.UnwrappedWidth, whole);
        if (!wraps || lineEnd == lineStart || (widestWhole && whole <= limit)) {
            emit(builder.Line(lineStart, lineEnd, true));
        } else {
            std::size_t byteBegin = glyphs[lineStart].Begin, byteEnd = glyphs[lineEnd - 1].End;
            std::string_view hard = std::string_view(rich.Plain).substr(byteBegin, byteEnd - byteBegin);
            std::vector<std::size_t> breaks = LineBreakOpportunities(hard, font.Locale());
            std::size_t current = lineStart;  // first glyph of the line being filled
            std::size_t fitted = lineStart;   // end of what fits so far
            for (std::size_t breakAt : breaks) {
                std::size_t next = GlyphAt(glyphs, byteBegin + breakAt);
                if (next > lineEnd) next = lineEnd;
                if (builder.Width(current, next) <= limit) {
                    fitted = next;
                    continue;
                }
                if (fitted > current) {
                    emit(builder.Line(current, fitted, true));
                    current = fitted;
                }
                // A piece wider than the line on its own (a kept word, a long word) is
                // cut where the rules alone would break it, else between characters.
                while (builder.Width(current, next) > limit) {
                    std::size_t cut = current + 1;
                    std::string_view piece = std::string_view(rich.Plain).substr(
                        glyphs[current].Begin, glyphs[next - 1].End - glyphs[current].Begin);
                    std::size_t ruled = current;
                    for (std::size_t boundary : RuleLineBreakOpportunities(piece, font.Locale())) {
                        std::size_t candidate = GlyphAt(glyphs, glyphs[current].Begin + boundary);
                        if (candidate <= current || candidate >= next) continue;
                        if (builder.Width(current, candidate) > limit) break;
                        ruled = candidate;
                    }
                    if (ruled > current) {
                        emit(builder.Line(current, ruled, true));
                        current = ruled;
                        continue;
                    }
                    for (std::size_t boundary : CharacterBoundaries(piece)) {
                        std::size_t candidate = GlyphAt(glyphs, glyphs[current].Begin + boundary);
                        if (candidate <= current) continue;
                        if (builder.Width(current, candidate) > limit) break;
                        cut = candidate;
                    }
                    emit(builder.Line(current, cut, true));
                    current = cut;
                }
                fitted = next;
            }
            if (fitted > current || current == lineStart) emit(builder.Line(current, fitted, true));
        }
        if (layout.Lines.size() > linesBefore + 1) layout.SoftBreaks = true;
        if (lineEnd >= glyphs.size()) break;
        lineStart = lineEnd + 1;
    }
    layout.Height = static_cast<float>(layout.Lines.size()) * layout.LineHeight;
    if (!wraps) layout.UnwrappedWidth = layout.Width;
    return layout;
}

}  // namespace engine
