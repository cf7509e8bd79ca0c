/*
 * Turns colour-tagged text into plain text plus coloured byte ranges. ParseRichText first collects
 * the tags in text order, then pairs each closing tag with the nearest open one through a stack.
 * It next copies the text between paired tags, noting where each tag falls in the output, and
 * builds the spans from those positions. ParseColor decides whether an opening tag counts at all:
 * one whose colour it rejects stays visible as text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view Name;
    Color Value;
};

constexpr float B(int v) { return static_cast<float>(v) / 255.f; }

constexpr std::array kNamedColors{
    NamedColor{"red", {1, 0, 0, 1}},          NamedColor{"green", {0, B(128), 0, 1}},
    NamedColor{"white", {1, 1, 1, 1}},        NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"orange", {1, B(165), 0, 1}},  NamedColor{"yellow", {1, 1, 0, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},         NamedColor{"grey", {B(128), B(128), B(128), 1}},
    NamedColor{"gray", {B(128), B(128), B(128), 1}}, NamedColor{"lime", {0, 1, 0, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},         NamedColor{"aqua", {0, 1, 1, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},      NamedColor{"purple", {B(128), 0, B(128), 1}},
    NamedColor{"brown", {B(165), B(42), B(42), 1}}, NamedColor{"navy", {0, 0, B(128), 1}},
    NamedColor{"silver", {B(192), B(192), B(192), 1}}, NamedColor{"maroon", {B(128), 0, 0, 1}},
    NamedColor{"olive", {B(128), B(128), 0, 1}}, NamedColor{"teal", {0, B(128), B(128), 1}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One tag found in the text: where it sits and, for an opening tag, its colour.
struct Tag {
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool Opening = false;
    Color Value;
    // Set once the tag has a partner; only then is it cut from the plain text.
    bool Markup = false;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // The size check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        std::array<int, 8> digits{};
        for (std::size_t i = 0; i < hex.size(); ++i) {
            // A ninth digit or a non-hex character rejects the colour. The bound is tested first,
            // so digits is not written past its end.
            if (i >= digits.size() || (digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
        }
        if (hex.size() == 3 || hex.size() == 4) {
            // Dividing by 15 stretches one digit over the full range: #f80 gives 1, 8/15 and 0,
            // with alpha 1.
            Color c{digits[0] / 15.f, digits[1] / 15.f, digits[2] / 15.f, hex.size() == 4 ? digits[3] / 15.f : 1.f};
            return c;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            // Two digits make one channel: in #ff8000 the green pair 8 and 0 gives 128, so
            // 128/255.
            auto byte = [&](int i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.f; };
            return Color{byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.f};
        }
        return std::nullopt;
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const NamedColor& named : kNamedColors) {
        if (named.Name == lower) return named.Value;
    }
    return std::nullopt;
}

RichText ParseRichText(std::string_view text) {
    // First find every colour tag, then pair openings with closings; unpaired ones stay text.
    std::vector<Tag> tags;
    // The search resumes just after this '<', not after the '>', so in "a < <color=red>" the stray
    // '<' does not hide the tag.
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) break;
        std::string_view inner = text.substr(at + 1, close - at - 1);
        if (inner == "/color") {
            tags.push_back({at, close + 1, false, {}, false});
        } else if (inner.starts_with("color=")) {
            if (auto color = ParseColor(inner.substr(6))) tags.push_back({at, close + 1, true, *color, false});
        }
    }
    std::vector<std::size_t> open;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].Opening) {
            open.push_back(i);
        } else if (!open.empty()) {
            // Pairs are stored as they close, inner before outer, until the sort below reorders
            // them by opening tag.
            pairs.emplace_back(open.back(), i);
            tags[open.back()].Markup = tags[i].Markup = true;
            open.pop_back();
        }
    }
    RichText result;
    result.Plain.reserve(text.size());
    // Offset in Plain where each paired tag stood: "<color=red>ab</color>c" gives 0 and 2, so the
    // span covers "ab".
    std::vector<std::size_t> plainAt(tags.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].Markup) continue;
        result.Plain.append(text.substr(from, tags[i].Begin - from));
        plainAt[i] = result.Plain.size();
        from = tags[i].End;
    }
    result.Plain.append(text.substr(from));
    // Outer spans first, so that inner colours, drawn later, win.
    std::sort(pairs.begin(), pairs.end());
    for (auto [opening, closing] : pairs) {
        // Pairs with no text left between them yield no span.
        if (plainAt[closing] > plainAt[opening])
            result.Spans.push_back({plainAt[opening], plainAt[closing], tags[opening].Value});
    }
    return result;
}

}  // namespace engine
