#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Debug.h"
#include "engine/text/BreakIteratorCache.h"
#include "engine/text/TextLayoutCache.h"

namespace engine {
namespace {

using Kind = BreakKind;

icu::Locale LocaleOf(std::string_view tag) {
    if (tag.empty()) return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(std::string(tag), status);
    if (U_FAILURE(status)) return icu::Locale::getRoot();
    // Japanese lines never begin with small kana or the prolonged sound mark.
    if (std::string_view(locale.getLanguage()) == "ja") locale.setKeywordValue("lb", "strict", status);
    return locale;
}

// Letters, digits and marks: what a keep-all locale never breaks between.
bool IsWordPart(UChar32 c) {
    return u_isalnum(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

// The code point that starts at a byte offset of valid UTF-8.
UChar32 CodePointAt(std::string_view utf8, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    UChar32 c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    for (int i = 1; i <= extra && at + static_cast<std::size_t>(i) < utf8.size(); ++i) {
        c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    }
    return c;
}

// The code point that ends just before a byte offset.
UChar32 CodePointBefore(std::string_view utf8, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) --start;
    return CodePointAt(utf8, start);
}

// Drops the opportunities that fall between two parts of a word.
void KeepWordsWhole(std::string_view utf8, std::vector<std::size_t>& breaks) {
    std::vector<std::size_t> kept;
    kept.reserve(breaks.size());
    for (std::size_t at : breaks) {
        const bool inside = at > 0 && at < utf8.size() && IsWordPart(CodePointBefore(utf8, at)) &&
                            IsWordPart(CodePointAt(utf8, at));
        if (!inside) kept.push_back(at);
    }
    breaks = std::move(kept);
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiWordPart(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }
// Marks that never begin a line and after which a line may end only at a space.
bool IsClosingMark(char c) { return c == '.' || c == ',' || c == '!' || c == '?' || c == ':' || c == ';'; }

// The opportunities of a plain sentence without running the rules: ASCII letters and
// digits, single spaces or runs of them, closing marks (. , ! ? : ;) right after a word
// or another mark and followed by a space, another mark or the end, and apostrophes
// between letters. By the Unicode rules such a text breaks after each run of spaces and
// nowhere else, in every locale; most chat lines in Latin script are such texts, and
// the rules cost far more than the scan. Nothing when the text is not one of them.
bool PlainSentenceBreaks(std::string_view utf8, std::vector<std::size_t>& breaks) {
    const std::size_t size = utf8.size();
    if (size == 0 || utf8[0] == ' ') return false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = utf8[i];
        if (IsAsciiWordPart(c)) continue;
        if (c == ' ') {
            if (i + 1 < size && utf8[i + 1] != ' ') breaks.push_back(i + 1);
            continue;
        }
        if (IsClosingMark(c)) {
            if (i == 0 || utf8[i - 1] == ' ' || (i + 1 < size && utf8[i + 1] != ' ' && !IsClosingMark(utf8[i + 1]))) return false;
            continue;
        }
        if (c == '\'' && i > 0 && i + 1 < size && IsAsciiLetter(utf8[i - 1]) && IsAsciiLetter(utf8[i + 1])) continue;
        return false;
    }
    breaks.push_back(size);
    return true;
}

std::vector<std::size_t> RuleBoundaries(std::string_view utf8, Kind kind, std::string_view localeTag) {
    std::vector<std::size_t> result;
    if (utf8.empty()) return result;
    if (kind == Kind::Line) {
        if (PlainSentenceBreaks(utf8, result)) return result;
        result.clear();
    }
    UErrorCode status = U_ZERO_ERROR;
    // Line rules follow the text's language; characters are the same everywhere.
    const icu::Locale locale = kind == Kind::Line ? LocaleOf(localeTag) : icu::Locale::getRoot();
    icu::BreakIterator* iterator = CachedBreakIterator(kind, locale.getName());
    // The text is read in place; the iterator lets go of it before this returns.
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (iterator && U_SUCCESS(status)) iterator->setText(&text, status);
    if (U_FAILURE(status) || !iterator) {
        if (iterator) Debug::LogWarning(Str("A text could not be broken: ", u_errorName(status)));
        utext_close(&text);
        result.push_back(utf8.size());
        return result;
    }
    int32_t at = iterator->first();
    if (kind == Kind::Character) result.push_back(0);
    for (at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        result.push_back(static_cast<std::size_t>(at));
    }
    // Leave the iterator on an empty text, so it holds nothing of utf8 once it is gone.
    UText empty = UTEXT_INITIALIZER;
    UErrorCode reset = U_ZERO_ERROR;
    utext_openUTF8(&empty, "", 0, &reset);
    iterator->setText(&empty, reset);
    utext_close(&empty);
    utext_close(&text);
    if (result.empty() || result.back() != utf8.size()) result.push_back(utf8.size());
    if (kind == Kind::Line && KeepsWordsWhole(localeTag)) KeepWordsWhole(utf8, result);
    return result;
}


// The kept words by language subtag, read by every thread that lays text out.
struct KeptWordsTable {
    std::mutex Lock;
    std::map<std::string, std::shared_ptr<const KeptWords>, std::less<>> ByLanguage;
};

KeptWordsTable& TheKeptWords() {
    static KeptWordsTable table;
    return table;
}

std::string LanguageOf(std::string_view locale) {
    const std::size_t end = locale.find_first_of("-_");
    std::string language(locale.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language;
}

std::shared_ptr<const KeptWords> KeptWordsOf(std::string_view locale) {
    KeptWordsTable& table = TheKeptWords();
    std::lock_guard<std::mutex> hold(table.Lock);
    if (table.ByLanguage.empty()) return nullptr;
    auto found = table.ByLanguage.find(LanguageOf(locale));
    return found == table.ByLanguage.end() ? nullptr : found->second;
}

std::size_t CodePointLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// The length in bytes of word at byte at of text, compared by folded case; 0 when it
// does not stand there.
std::size_t MatchAt(std::string_view text, std::size_t at, std::string_view word) {
    std::size_t i = at, j = 0;
    while (j < word.size()) {
        if (i >= text.size()) return 0;
        const UChar32 a = CodePointAt(text, i), b = CodePointAt(word, j);
        if (a != b && u_foldCase(a, U_FOLD_CASE_DEFAULT) != u_foldCase(b, U_FOLD_CASE_DEFAULT)) return 0;
        i += CodePointLength(static_cast<unsigned char>(text[i]));
        j += CodePointLength(static_cast<unsigned char>(word[j]));
    }
    return i - at;
}

struct Stretch {
    std::size_t Begin = 0, End = 0;
    bool Name = false;
};

// Where kept words stand in a text: every place each of them stands (overlapping ones
// too), and the names, left to right, the longest at each place, none overlapping.
struct Found {
    std::vector<Stretch> All;
    std::vector<Stretch> Names;
};

Found KeptStretches(std::string_view text, const KeptWords& kept) {
    Found found;
    std::size_t namesFrom = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePointLength(static_cast<unsigned char>(text[at]))) {
        std::size_t longestName = 0;
        for (int kind = 0; kind < 2; ++kind) {
            for (const std::string& word : kind == 0 ? kept.Names : kept.Words) {
                if (word.empty()) continue;
                const std::size_t length = MatchAt(text, at, word);
                if (length == 0) continue;
                found.All.push_back({at, at + length, kind == 0});
                if (kind == 0) longestName = std::max(longestName, length);
            }
        }
        if (longestName > 0 && at >= namesFrom) {
            found.Names.push_back({at, at + longestName, true});
            namesFrom = at + longestName;
        }
    }
    return found;
}

// Letters of a script written without spaces between words, which the rules break by
// a dictionary (Thai, Lao, Khmer, Myanmar).
bool IsComplexContext(UChar32 c) {
    return u_getIntPropertyValue(c, UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT;
}

// The line breaks of a text with kept words: the rules' breaks, with none inside a kept
// word. Around a name the rules run on the text on either side on its own, and a line
// may break at the name's edges where letters of a script without spaces meet there.
std::vector<std::size_t> KeptWordBoundaries(std::string_view utf8, std::string_view locale, const KeptWords& kept,
                                            std::vector<std::size_t> whole) {
    const Found found = KeptStretches(utf8, kept);
    if (found.All.empty()) return whole;
    std::vector<std::size_t> breaks;
    if (!found.Names.empty()) {
        // The pieces between names, each broken on its own (its own end is no break).
        std::size_t from = 0;
        auto piece = [&](std::size_t begin, std::size_t end) {
            if (end <= begin) return;
            for (std::size_t at : RuleBoundaries(utf8.substr(begin, end - begin), Kind::Line, locale)) {
                if (begin + at < end) breaks.push_back(begin + at);
            }
        };
        for (const Stretch& name : found.Names) {
            piece(from, name.Begin);
            from = name.End;
        }
        piece(from, utf8.size());
        // A name's edges: where the whole text breaks, or between letters of a script
        // without spaces.
        for (const Stretch& name : found.Names) {
            for (std::size_t edge : {name.Begin, name.End}) {
                if (edge == 0 || edge >= utf8.size()) continue;
                const bool ruled = std::binary_search(whole.begin(), whole.end(), edge);
                const bool letters = IsComplexContext(CodePointBefore(utf8, edge)) && IsComplexContext(CodePointAt(utf8, edge));
                if (ruled || letters) breaks.push_back(edge);
            }
        }
        breaks.push_back(utf8.size());
        std::sort(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    } else {
        breaks = std::move(whole);
    }
    std::erase_if(breaks, [&](std::size_t at) {
        return std::any_of(found.All.begin(), found.All.end(), [at](const Stretch& s) { return at > s.Begin && at < s.End; });
    });
    if (breaks.empty() || breaks.back() != utf8.size()) breaks.push_back(utf8.size());
    return breaks;
}

std::vector<std::size_t> Boundaries(std::string_view utf8, Kind kind, std::string_view localeTag) {
    std::vector<std::size_t> result = RuleBoundaries(utf8, kind, localeTag);
    if (kind != Kind::Line || utf8.empty()) return result;
    const std::shared_ptr<const KeptWords> kept = KeptWordsOf(localeTag);
    if (!kept) return result;
    return KeptWordBoundaries(utf8, localeTag, *kept, std::move(result));
}

}  // namespace

void SetKeptWords(std::string_view language, KeptWords words) {
    KeptWordsTable& table = TheKeptWords();
    {
        std::lock_guard<std::mutex> hold(table.Lock);
        const std::string key = LanguageOf(language);
        if (words.Names.empty() && words.Words.empty()) {
            table.ByLanguage.erase(key);
        } else {
            table.ByLanguage[key] = std::make_shared<const KeptWords>(std::move(words));
        }
    }
    ClearTextLayoutCache();
}

bool KeepsWordsWhole(std::string_view locale) {
    return locale == "ko" || locale.rfind("ko-", 0) == 0 || locale.rfind("ko_", 0) == 0;
}

std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8, std::string_view locale) {
    return Boundaries(utf8, Kind::Line, locale);
}

std::vector<std::size_t> RuleLineBreakOpportunities(std::string_view utf8, std::string_view locale) {
    return RuleBoundaries(utf8, Kind::Line, locale);
}

std::vector<std::size_t> CharacterBoundaries(std::string_view utf8) { return Boundaries(utf8, Kind::Character, {}); }

}  // namespace engine
