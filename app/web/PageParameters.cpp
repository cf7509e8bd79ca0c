/*
 * Turns a page's query string into an argument list for the executable's option parser, plus flags
 * that only the page uses. The query is cut at each "&", and each piece is split at its first "="
 * and decoded before its name is looked up in the table of accepted parameters. Parsing stops at
 * the first bad piece with a message in Error, and what earlier pieces added stays in the result,
 * so callers test Error before using the rest.
 */
#include "app/web/PageParameters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quorvel {
namespace {

struct Parameter {
    std::string_view Name;
    bool TakesValue;
};

// "frames" holds the page on frame N for a capture; its screenshot is the canvas.
constexpr std::array<Parameter, 12> kParameters{{
    {"lang", true}, {"autoplay", true}, {"until", true}, {"restart-checkpoint", true}, {"read-log", true},
    {"open", true}, {"dev-show", true}, {"frames", true}, {"log", false}, {"help", false}, {"saves", true},
    {"prefetch", true},
}};

// The page's own options, which become no option of the executable: each takes one value,
// which sets a flag of the result.
struct PageOption {
    std::string_view Name;
    std::string_view Value;
    bool PageArguments::*Flag;
    bool Sets;
};
// A name here must also be in kParameters as taking a value: the lookup there comes first, and the
// value is later read without a further test.
constexpr std::array<PageOption, 2> kPageOptions{{
    {"saves", "page", &PageArguments::PageSaves, true},
    {"prefetch", "off", &PageArguments::Prefetch, false},
}};

const PageOption* OwnOption(std::string_view name) {
    for (const PageOption& option : kPageOptions) {
        if (option.Name == name) return &option;
    }
    return nullptr;
}

// Returns -1 for a character that is no hexadecimal digit, which Decode also uses for a "%" cut
// short by the end of the text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Nothing when a "%" is not followed by two hexadecimal digits or a byte decodes to a
// control character.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            c = ' ';
        } else if (c == '%') {
            int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) return std::nullopt;
            // "%6B" gives 6 * 16 + 11 = 107, the letter "k"; the loop's own step then passes the
            // third character.
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so "%0A" is refused just like a raw line feed. The cast keeps
        // bytes from 0x80 up, as in UTF-8 text, from counting as negative and being refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
        out.push_back(c);
    }
    return out;
}

}  // namespace

PageArguments ArgumentsFromQuery(std::string_view query) {
    PageArguments result;
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        std::string_view pair = query.substr(0, end);
        // The last pair has no "&" after it: for "lang=ko" end is 7 and end + 1 would pass the
        // size, so the clamp removes just the 7 characters left.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        std::optional<std::string> name = Decode(pair.substr(0, equals));
        std::optional<std::string> value =
            equals == std::string_view::npos ? std::optional<std::string>() : Decode(pair.substr(equals + 1));
        // An empty value means either no "=" at all, which is allowed here, or a failed decode, so
        // the "=" is checked again to tell them apart.
        if (!name || (equals != std::string_view::npos && !value)) {
            result.Error = "the page parameter \"" + std::string(pair) + "\" is not well formed";
            return result;
        }
        const auto known = std::find_if(kParameters.begin(), kParameters.end(),
                                        [&](const Parameter& p) { return p.Name == *name; });
        if (known == kParameters.end()) {
            result.Error = "the page does not take the parameter \"" + *name + "\"";
            return result;
        }
        if (known->TakesValue && (!value || value->empty())) {
            result.Error = "the page parameter \"" + *name + "\" needs a value";
            return result;
        }
        // "log" and "log=" are both taken as the flag; "log=1" is refused.
        if (!known->TakesValue && value && !value->empty()) {
            result.Error = "the page parameter \"" + *name + "\" takes no value";
            return result;
        }
        if (const PageOption* own = OwnOption(*name)) {
            if (*value != own->Value) {
                result.Error = "the page parameter \"" + *name + "\" takes " + std::string(own->Value) + ", not \"" + *value + "\"";
                return result;
            }
            result.*(own->Flag) = own->Sets;
            continue;
        }
        // Name and value go in as separate elements, in query order, and a repeated parameter is
        // passed on each time.
        result.Arguments.push_back("--" + *name);
        if (known->TakesValue) result.Arguments.push_back(*value);
    }
    return result;
}

}  // namespace quorvel
