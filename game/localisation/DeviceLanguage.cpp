/*
 * Turns a locale string into one of the game's languages and picks the text speed that goes with
 * it. The environment lookup yields a raw locale, and the parser lowers it, cuts off encoding and
 * modifier, then matches the language part against a table. Nothing here keeps state or fails:
 * input that matches nothing ends as English.
 */
#include "game/localisation/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace quorvel {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for a negative char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct Mapping {
    std::string_view Code;
    Language Value;
};

// Indonesian has two codes, "id" and the older "in". Chinese stands here as simplified and is
// switched to traditional by the parser.
constexpr std::array<Mapping, 11> kLanguages{{
    {"fr", Language::Fre}, {"de", Language::Ger}, {"id", Language::Idn}, {"in", Language::Idn},
    {"ja", Language::Jpn}, {"ko", Language::Kor}, {"pt", Language::PRT}, {"ru", Language::Rus},
    {"es", Language::Esp}, {"th", Language::Tha}, {"zh", Language::CNS},
}};

// Whether the script or region part of a Chinese locale ("hant-hk", "tw") means
// traditional characters.
bool NamesTraditionalScript(std::string_view rest) {
    while (!rest.empty()) {
        std::size_t split = rest.find_first_of("-_");
        std::string_view token = rest.substr(0, split);
        if (token == "hant" || token == "tw" || token == "hk" || token == "mo") return true;
        // The npos test ends the loop; npos + 1 wraps to 0 and would read the last token again
        // forever.
        rest = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    }
    return false;
}

}  // namespace

Language LanguageFromLocale(std::string_view locale) {
    // "zh_TW.UTF-8@euro" → language "zh", rest "tw"
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::size_t split = text.find_first_of("-_");
    std::string language = text.substr(0, split);
    std::string rest = split == std::string::npos ? "" : text.substr(split + 1);
    for (const Mapping& m : kLanguages) {
        // The whole code must match, so "pt-BR" is found through "pt" and its region is ignored.
        if (language != m.Code) continue;
        if (m.Value == Language::CNS && NamesTraditionalScript(rest)) return Language::CNT;
        return m.Value;
    }
    return Language::Eng;
}

float DefaultGameSpeed(Language language) {
    switch (language) {
        case Language::Kor: return 1.0f;
        case Language::Jpn: return 0.7f;
        default: return 0.5f;
    }
}

std::string SystemLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string_view v(value);
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) return "en";
        return std::string(v);
    }
    return "en";
}

}  // namespace quorvel
