// The resources the content names, under the assets folder.

#include <functional>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "game/tables/TagManager.h"
#include "tools/tables/LintRules.h"

namespace quorvel::tabletools {

using engine::Resources;
using engine::Str;
using NodeType = TagManager::Table::Tag::NodeType;

namespace {

// What a path names; it decides which file extensions are tried.
enum class Kind { Picture, Sound };

// The content names resources without an extension, so a picture counts as present when any one of
// its extensions is found. The search goes through the engine's resource folder, which must
// already point at the assets.
bool Exists(const std::string& path, Kind kind) {
    if (kind == Kind::Picture) return Resources::Locate(path, {".png", ".jpg", ".jpeg"}).has_value();
    return Resources::Locate(path, {".ogg", ".wav"}).has_value();
}

constexpr Kind kPicture = Kind::Picture;
constexpr Kind kSound = Kind::Sound;
// The chat's view template, whose animation popup plays the Action nodes.
constexpr std::string_view kChatTemplate = "Prefabs/UIViewController/UIViewport_Chat";
constexpr std::string_view kTimelineLayout = "Data/TimelineUIInfo";

// Bundles what each check needs. It holds references, so the data and the report must outlive it.
struct AssetCheck {
    const LintData& Data;
    LintReport& Report;

    // Reports a missing resource at the row that names it, not at the resource; column 0 stands
    // for the whole row.
    void Need(std::string_view file, int line, int column, std::string_view what, const std::string& path, Kind kind) {
        if (Exists(path, kind)) return;
        Report.Error(file, line, column, Str("no ", what, " ", path, " under ", Data.Assets.generic_string()));
    }
};

// The animations of the animation popup: the Animator next to its controller.
std::optional<std::set<std::string>> PopupAnimations() {
    // No value means that the template or its popup could not be found or read, and the caller
    // then skips the check. An empty set would instead make every animation name an error.
    auto text = Resources::LoadText(kChatTemplate);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed JSON comes back as a discarded value, tested next.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    std::optional<std::set<std::string>> names;
    // The lambda calls itself, so it needs a named std::function to capture by reference.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
        if (value.is_array()) {
            bool popup = false;
            // A first pass looks for the popup, since the Animator belonging to it may stand
            // before it in the same array.
            for (const auto& entry : value) {
                if (entry.is_object() && entry.value("Type", "") == "AnimationPopupUIController") popup = true;
            }
            if (popup) {
                // Created as soon as a popup is seen, even if no animation follows. Several popups
                // add to the same set.
                if (!names) names.emplace();
                for (const auto& entry : value) {
                    if (!entry.is_object() || entry.value("Type", "") != "Animator") continue;
                    auto animations = entry.find("Animations");
                    if (animations == entry.end() || !animations->is_array()) continue;
                    for (const auto& animation : *animations) {
                        if (animation.is_object() && animation.contains("Name") && animation["Name"].is_string()) {
                            names->insert(animation["Name"].get<std::string>());
                        }
                    }
                }
            }
        }
        if (value.is_array() || value.is_object()) {
            // Goes on below a popup's array too. Iterating a JSON object yields its values, so
            // objects and arrays are walked alike.
            for (const auto& child : value) walk(child);
        }
    };
    walk(json);
    return names;
}

void CheckNodes(AssetCheck& check, LintReport& report) {
    const LintData& data = check.Data;
    const std::optional<std::set<std::string>> animations = PopupAnimations();
    if (!animations) report.Note(Str("no animation popup in ", kChatTemplate, ": animation names are not checked"));
    for (std::size_t i = 0; i < data.Nodes.Records.size(); ++i) {
        const ChatData& node = data.Nodes.Records[i];
        // Records and Lines run in parallel: index i is the same row in both.
        const int line = data.Nodes.Lines[i];
        if (!node.Thumbnail.empty()) {
            check.Need(data.Nodes.File, line, 4, "thumbnail", "Thumbnail/" + node.Thumbnail, kPicture);
        }
        // In these three kinds the node's text is the name of a resource; the other kinds need
        // nothing beyond their thumbnail.
        if (node.NodeType != NodeType::Image && node.NodeType != NodeType::Artifact &&
            node.NodeType != NodeType::Action) {
            continue;
        }
        const LintText* text = data.Texts.Find(node.Num);
        if (!text) continue;
        // The game loads the name in the player's language: every language's must exist.
        std::set<std::string> names;
        // The set merges languages that show the same name, so a picture shared by all of them is
        // reported once and not once per language. Language values start at 1.
        for (int l = 1; l <= kLanguageCount; ++l) names.insert(LintTextTable::Shown(*text, static_cast<Language>(l)));
        for (const std::string& name : names) {
            switch (node.NodeType) {
                case NodeType::Image:
                    check.Need(data.Texts.File, text->Line, 0, "picture", "Images/" + name, kPicture);
                    break;
                case NodeType::Artifact:
                    check.Need(data.Texts.File, text->Line, 0, "picture", "Achievement/" + name, kPicture);
                    break;
                default:
                    // An Action needs two things: a picture whose name ends in 01, so "jump" asks
                    // for Images/jump01, and the animation "jump" itself, checked only when the
                    // popup's list could be read.
                    check.Need(data.Texts.File, text->Line, 0, "chat-log picture", "Images/" + name + "01", kPicture);
                    if (animations && !animations->contains(name)) {
                        report.Error(data.Texts.File, text->Line, 0,
                                     Str("node ", node.Num, " plays the animation \"", name,
                                         "\", which the animation popup of ", kChatTemplate, " does not have"));
                    }
            }
        }
    }
}

void CheckTimeline(const LintData& data, LintReport& report) {
    // An absent layout is only a note and ends the check; a layout that is there but cannot be
    // used is an error further down.
    if (!Resources::Locate(kTimelineLayout, {".txt", ".json", ".bytes"})) {
        report.Note(Str("no ", kTimelineLayout, " under ", data.Assets.generic_string(),
                        ": routes are not checked against the timeline layout"));
        return;
    }
    auto text = Resources::LoadText(kTimelineLayout);
    // Text that fails to load is parsed as an empty string, which is no valid JSON, so it ends in
    // the same error as a malformed layout.
    auto json = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    std::set<std::int32_t> cells;
    if (json.is_object() && json.contains("cellData") && json["cellData"].is_array()) {
        for (const auto& cell : json["cellData"]) {
            // A cell without an integer id is passed over, so a route relying on it is reported as
            // having no cell.
            if (cell.is_object() && cell.contains("id") && cell["id"].is_number_integer()) {
                cells.insert(cell["id"].get<std::int32_t>());
            }
        }
    } else {
        report.Error(Str(data.Assets.generic_string(), "/", kTimelineLayout), 0, 0,
                     "the timeline layout is not a JSON object with a cellData list");
        return;
    }
    for (std::size_t i = 0; i < data.Routes.Records.size(); ++i) {
        const std::int32_t route = data.Routes.Records[i].Num;
        // Checked in one direction only: a cell that no route uses gives no finding.
        if (cells.contains(route)) continue;
        report.Error(data.Routes.File, data.Routes.Lines[i], 1,
                     Str("route ", route, " has no cell in the timeline layout ", kTimelineLayout));
    }
}

}  // namespace

void LintAssets(const LintData& data, LintReport& report) {
    AssetCheck check{data, report};
    for (std::size_t i = 0; i < data.Pictures.Records.size(); ++i) {
        // The column is a literal that must match the field's place in the CSV row; moving a field
        // in the record means changing it here, as in the calls below.
        check.Need(data.Pictures.File, data.Pictures.Lines[i], 2, "picture", data.Pictures.Records[i].Image.Str(), kPicture);
    }
    for (std::size_t i = 0; i < data.Ends.Records.size(); ++i) {
        const End& end = data.Ends.Records[i];
        check.Need(data.Ends.File, data.Ends.Lines[i], 2, "picture", "History/" + end.Image, kPicture);
        check.Need(data.Ends.File, data.Ends.Lines[i], 4, "music", "Sounds/" + end.BGM, kSound);
    }
    for (std::size_t i = 0; i < data.Prologues.Records.size(); ++i) {
        check.Need(data.Prologues.File, data.Prologues.Lines[i], 3, "music", "Sounds/" + data.Prologues.Records[i].BGM,
                   kSound);
    }
    CheckNodes(check, report);
    CheckTimeline(data, report);
}

}  // namespace quorvel::tabletools
