// The texts in every language.

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "game/tables/TagManager.h"
#include "tools/tables/LintRules.h"

namespace quorvel::tabletools {

using engine::Str;
using NodeType = TagManager::Table::Tag::NodeType;

namespace {

// Nodes whose text is a resource name, never drawn with a font.
bool NamesResource(NodeType type) {
    return type == NodeType::Image || type == NodeType::Artifact || type == NodeType::Action || type == NodeType::Blank;
}

// The code points of UTF-8 text (the build has checked it is valid).
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and the shifted mask keeps its payload bits. For C3 A9
        // the length is 2, C3 & 1F is 3, and (3 << 6) | 29 is E9 (all but the shift in hex).
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        // The size test keeps a sequence cut off at the end from reading past the text.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

std::string CodePointName(char32_t point) {
    char name[16];
    // Pads to at least four hex digits, so E9 becomes "U+00E9"; longer values keep all their
    // digits and still fit the buffer.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    return name;
}

// Line breaks and tabs need no glyph, so CheckFonts passes over them.
bool Drawn(char32_t point) { return point != '\n' && point != '\r' && point != '\t'; }

void CheckFallbacks(const LintData& data, Severity severity, LintReport& report) {
    for (const LintText& text : data.Texts.Rows) {
        std::string missing;
        // Starts at 2 because language 1 is English, the fallback itself. A language whose column
        // the file lacks has empty cells and so is listed for every text. Each text gives at most
        // one finding, naming all its missing languages.
        for (int l = 2; l <= kLanguageCount; ++l) {
            if (!text.Cells[static_cast<std::size_t>(l) - 1].empty()) continue;
            missing += Str(missing.empty() ? "" : ", ", EnumName(static_cast<Language>(l)));
        }
        if (!missing.empty()) {
            report.Add(severity, data.Texts.File, text.Line, 0,
                       Str("text ", text.Id, " falls back to English in ", missing));
        }
    }
}

void CheckChoices(const LintData& data, LintReport& report) {
    for (const ChatData& node : data.Nodes.Records) {
        if (node.NodeType != NodeType::Selection) continue;
        const LintText* text = data.Texts.Find(node.Num);
        if (!text) continue;  // the build reports the missing text
        for (int l = 1; l <= kLanguageCount; ++l) {
            // Tests the text as shown, fallback included: an empty cell passes when the English is
            // "Yes/No", while a faulty English text is reported again for each language that falls
            // back to it.
            const std::string& shown = LintTextTable::Shown(*text, static_cast<Language>(l));
            auto slashes = std::count(shown.begin(), shown.end(), '/');
            if (slashes == 1) continue;
            report.Error(data.Texts.File, text->Line, 0,
                         Str("choice ", node.Num, " in ", EnumName(static_cast<Language>(l)), " has ", slashes,
                             " '/'; write the two answers separated by one '/'"));
        }
    }
}

void CheckPrologueTexts(const LintData& data, LintReport& report) {
    if (!data.Texts.Present) return;
    for (std::size_t i = 0; i < data.Prologues.Records.size(); ++i) {
        const std::int32_t day = data.Prologues.Records[i].Num;
        // Each day has two text ids, ten apart from the next day's: day 3 needs 530 and 531. The
        // finding points at the prologue's row, since a missing text has no line of its own.
        for (std::int32_t id : {500 + day * 10, 501 + day * 10}) {
            if (data.Texts.Find(id)) continue;
            report.Error(data.Prologues.File, data.Prologues.Lines[i], 1,
                         Str("the prologue of day ", day, " shows text ", id, ", which is not in ", data.Texts.File));
        }
    }
}

void CheckFonts(const LintData& data, LintReport& report) {
    std::unordered_map<std::int32_t, NodeType> nodeTypes;
    // Text ids of nodes are the node keys, so this map tells which texts are resource names. Ids
    // that belong to no node are checked like any drawn text.
    for (const ChatData& node : data.Nodes.Records) nodeTypes.emplace(node.Num, node.NodeType);
    for (int l = 1; l <= kLanguageCount; ++l) {
        const auto language = static_cast<Language>(l);
        const LanguageInfo& info = GetLanguageInfo(language);
        std::shared_ptr<const engine::Font> font = engine::Font::Load(info.FontResource, info.Locale);
        if (!font) {
            report.Error("", 0, 0,
                         Str("the font ", info.FontResource, " of ", EnumName(language), " cannot be loaded from ",
                             data.Assets.generic_string(), "; its texts are not checked"));
            // Only this language is skipped; the others still get their check.
            continue;
        }
        for (const LintText& text : data.Texts.Rows) {
            auto type = nodeTypes.find(text.Id);
            if (type != nodeTypes.end() && NamesResource(type->second)) continue;
            std::string lacking;
            std::vector<char32_t> seen;
            // Only the plain text left after parsing the markup is checked. CodePoints returns its
            // own vector, so the loop does not depend on the temporary parse result.
            for (char32_t point : CodePoints(engine::ParseRichText(LintTextTable::Shown(text, language)).Plain)) {
                // A character is looked up once per text and language, so one that is missing
                // appears once in the message, in order of first use.
                if (!Drawn(point) || std::find(seen.begin(), seen.end(), point) != seen.end()) continue;
                seen.push_back(point);
                // FaceFor gives an index into Faces(); the chosen face may still lack the
                // character, so it is asked directly.
                if (font->Faces()[font->FaceFor(point)]->Provides(point)) continue;
                lacking += Str(lacking.empty() ? "" : " ", CodePointName(point));
            }
            if (!lacking.empty()) {
                report.Error(data.Texts.File, text.Line, 0,
                             Str("text ", text.Id, " in ", EnumName(language), ": the font ", info.FontResource,
                                 " has no glyph for ", lacking));
            }
        }
    }
}

}  // namespace

// Without a text table there is nothing to compare, and each prologue would be reported for texts
// that could not be read. The checks are independent of each other; their order only sets the
// order of the findings.
void LintTexts(const LintData& data, Severity fallbackSeverity, LintReport& report) {
    if (!data.Texts.Present) return;
    CheckFallbacks(data, fallbackSeverity, report);
    CheckChoices(data, report);
    CheckPrologueTexts(data, report);
    CheckFonts(data, report);
}

}  // namespace quorvel::tabletools
