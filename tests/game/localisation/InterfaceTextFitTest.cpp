// Every interface text of every language, as the build's text tables hold them, set in
// the label that shows it with the language's own font: it must fit the label (or a
// label that grows with its text must at least keep its width), and every character
// must have a glyph in the fonts the language uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/StandardFolders.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/ChapterName.h"
#include "game/localisation/LanguageFont.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/UICheckpointView.h"
#include "game/scenes/ShellComponents.h"
#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"
#include "tests/engine/support/UiFixtures.h"

namespace quorvel {
namespace {

// How a label may take its text: within its rectangle, or growing downwards at its width
// (message popups and chat cells size themselves to their text).
enum class Fit { Box, Grows };

struct Control {
    const char* Template;
    const char* Label;  // from the template's root
    Fit Kind = Fit::Box;
};

constexpr const char* kGame = "Scenes/Game";
constexpr const char* kPanel = "Prefabs/Setting/UISettingPanel";
constexpr const char* kTwo = "Prefabs/UIViewController/UIPopupMessage_TwoButton";
constexpr const char* kOne = "Prefabs/UIViewController/UIPopupMessage_SingleButton";
constexpr const char* kThree = "Prefabs/UIViewController/UIPopupMessage_ThreeButton";
constexpr const char* kContent = "Prefabs/UIViewController/UICanvas_TimelineContent";
constexpr const char* kHistory = "Prefabs/UIViewController/UICanvas_History";
constexpr const char* kFollower = "Prefabs/FollowerCellView";
constexpr const char* kLobby = "Scenes/Lobby";

// Where each interface text is shown; a text shown in several places is checked in each.
const std::multimap<std::int32_t, Control>& Controls() {
    static const std::multimap<std::int32_t, Control> controls{
        {1, {"Scenes/Loading", "SafeArea/Prompt"}},
        {1, {"Prefabs/UIViewController/UICanvas_Prologue", "Continue/Text"}},
        {21, {"Scenes/Loading", "SafeArea/Prompt"}},
        {21, {"Prefabs/UIViewController/UICanvas_Prologue", "Continue/Text"}},
        {3, {kGame, "SafeArea/TopPanel/Title"}},
        {3, {kContent, "Panel/Date"}},
        {4, {kGame, "SafeArea/TopPanel/Title"}},
        {4, {kContent, "Panel/Date"}},
        {20, {"Prefabs/UIViewController/UICanvas_ChatLog", "Header/Title"}},
        {5, {kGame, "SafeArea/TopPanel/Title"}},
        {5, {"Prefabs/UIViewController/UICanvas_Timeline", "Panel/Title"}},
        {6, {kGame, "SafeArea/TopPanel/Title"}},
        {9, {"Prefabs/UIViewController/UICanvas_Menu", "Panel/Return/Text"}},
        {10, {"Prefabs/UIViewController/UICanvas_Menu", "Panel/Quit/Text"}},
        {13, {kGame, "SafeArea/TopPanel/Title"}},
        {13, {"Prefabs/UIViewController/UICanvas_Setting", "Window/Title"}},
        {14, {kPanel, "Viewport/Content/Effects/Title"}},
        {15, {kPanel, "Viewport/Content/Language/Title"}},
        {16, {kPanel, "Viewport/Content/Credit/Label"}},
        {17, {kTwo, "Background/Message", Fit::Grows}},
        {18, {kTwo, "Background/Button_01/Text_01"}},
        {19, {kTwo, "Background/Button_02/Text_02"}},
        {23, {kThree, "Background/Message", Fit::Grows}},
        {24, {kThree, "Background/Button_01/Text_01"}},
        {27, {kThree, "Background/Button_02/Text_02"}},
        {25, {kThree, "Background/Button_03/Text_03"}},
        {31, {kTwo, "Background/Message", Fit::Grows}},
        {32, {kTwo, "Background/Button_01/Text_01"}},
        {32, {kOne, "Background/Button_01/Text_01"}},
        {33, {kTwo, "Background/Button_02/Text_02"}},
        {36, {"Prefabs/ChatCell/ChatCell11_Select", "Guide"}},
        {40, {kOne, "Background/Message", Fit::Grows}},
        {41, {kOne, "Background/Message", Fit::Grows}},
        {42, {kOne, "Background/Message", Fit::Grows}},
        {43, {kOne, "Background/Message", Fit::Grows}},
        {47, {kOne, "Background/Message", Fit::Grows}},
        {48, {kOne, "Background/Message", Fit::Grows}},
        {63, {kContent, "Panel/LogCaption"}},
        {65, {kContent, "Panel/CheckpointCaption"}},
        {85, {kPanel, "Viewport/Content/Cloud/Button_Save/Label"}},
        {86, {kPanel, "Viewport/Content/Cloud/Button_Load/Label"}},
        {87, {kOne, "Background/Message", Fit::Grows}},
        {88, {kOne, "Background/Message", Fit::Grows}},
        {89, {kTwo, "Background/Message", Fit::Grows}},
        {90, {kOne, "Background/Message", Fit::Grows}},
        {91, {kOne, "Background/Message", Fit::Grows}},
        {92, {kOne, "Background/Message", Fit::Grows}},
        {93, {kOne, "Background/Message", Fit::Grows}},
        {94, {kOne, "Background/Message", Fit::Grows}},
        {95, {kOne, "Background/Message", Fit::Grows}},
        {96, {kPanel, "Viewport/Content/Cloud/Button_ShowCode/Label"}},
        {97, {kPanel, "Viewport/Content/Cloud/Button_EnterCode/Label"}},
        {98, {kTwo, "Background/Message", Fit::Grows}},
        {99, {kTwo, "Background/Message", Fit::Grows}},
        {100, {kTwo, "Background/Button_01/Text_01"}},
        {32, {kTwo, "Background/Button_02/Text_02"}},
        {101, {kTwo, "Background/Message", Fit::Grows}},
        {102, {kOne, "Background/Message", Fit::Grows}},
        {103, {kOne, "Background/Message", Fit::Grows}},
        {104, {kOne, "Background/Message", Fit::Grows}},
        {7, {kFollower, "Card/Likability/Label"}},
        {8, {kFollower, "Caption"}},
        {11, {kHistory, "Panel/TopPanel/Title"}},
        {12, {kHistory, "Panel/TopPanel/Title"}},
        {11, {kLobby, "SafeArea/ButtonPanel/Button_History/Label"}},
        {12, {kLobby, "SafeArea/ButtonPanel/Button_Achievement/Label"}},
        {5, {kLobby, "SafeArea/ButtonPanel/Button_Timeline/Label"}},
        {13, {kLobby, "SafeArea/ButtonPanel/Button_Setting/Label"}},
        {37, {"Prefabs/InformationCell", "Text", Fit::Grows}},
    };
    return controls;
}

// Below this id every text is an interface text; story and content texts lie above.
constexpr std::int32_t kFirstContentText = 100;

// Reads one language's text table from the build's data folder into the registry.
template <class T>
bool LoadTable(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(engine::DataFolder::CompiledDefault()) / (name + ".bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    ReadTableFile<T>(reader, stream);
    return true;
}

bool LoadTextTable(Language language) {
    const std::string name = TextTableName(language);
    switch (language) {
        case Language::Eng: return LoadTable<Multilingual_Eng>(name);
        case Language::Jpn: return LoadTable<Multilingual_Jpn>(name);
        case Language::Kor: return LoadTable<Multilingual_Kor>(name);
        case Language::CNS: return LoadTable<Multilingual_CNS>(name);
        case Language::CNT: return LoadTable<Multilingual_CNT>(name);
        case Language::PRT: return LoadTable<Multilingual_PRT>(name);
        case Language::Ger: return LoadTable<Multilingual_Ger>(name);
        case Language::Fre: return LoadTable<Multilingual_Fre>(name);
        case Language::Rus: return LoadTable<Multilingual_Rus>(name);
        case Language::Esp: return LoadTable<Multilingual_Esp>(name);
        case Language::Idn: return LoadTable<Multilingual_Idn>(name);
        case Language::Tha: return LoadTable<Multilingual_Tha>(name);
        default: return false;
    }
}

// The ids of the English table, which every language's table follows.
std::vector<std::int32_t> InterfaceTextIds() {
    std::vector<std::int32_t> ids;
    for (const auto& record : Table::Multilingual_Eng) {
        if (record.Num < kFirstContentText) ids.push_back(record.Num);
    }
    return ids;
}

// The characters of a text that no face of the font draws, as "U+XXXX" names.
std::string MissingGlyphs(const engine::Font& font, const std::string& text) {
    std::string missing;
    const std::string plain = engine::ParseRichText(text).Plain;
    for (std::size_t at = 0; at < plain.size();) {
        const auto lead = static_cast<unsigned char>(plain[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int i = 1; i < length && at + static_cast<std::size_t>(i) < plain.size(); ++i) {
            point = (point << 6) | (static_cast<unsigned char>(plain[at + static_cast<std::size_t>(i)]) & 0x3F);
        }
        at += static_cast<std::size_t>(length);
        if (point <= 0x20 || point == 0x3000 || point == 0xFE0F || point == 0x200B) continue;
        if (font.Faces()[font.FaceFor(point)]->Provides(point)) continue;
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
        missing += std::string(missing.empty() ? "" : " ") + name;
    }
    return missing;
}

class InterfaceTextFitTest : public ::testing::Test {
protected:
    engine::UiHarness ui{1080, 1960};
    engine::Engine& engine = ui.GetEngine();
    engine::GameObject& canvas = engine::testing::MakeCanvas(engine);
    std::map<std::string, engine::GameObject*> built;

    void SetUp() override {
        Table::ClearAll();
        RegisterShellComponents();
    }
    void TearDown() override {
        LanguageManager::Instance.reset();
        Table::ClearAll();
    }

    // Loads each language's texts and font and hands its name, text lookup and font to check.
    template <class Check>
    void InEveryLanguage(Check check) {
        for (int value = 1; value <= kLanguageCount; ++value) {
            const auto language = static_cast<Language>(value);
            const std::string name(EnumName(language));
            ASSERT_TRUE(LoadTextTable(language)) << name;
            // The current lookup, for the texts the game composes (ChapterTitle).
            LanguageManager::Instance = LanguageManager::Create(language);
            std::shared_ptr<const engine::Font> font = LanguageFont(language);
            ASSERT_TRUE(font) << name;
            check(name, *LanguageManager::Instance, font);
        }
    }
    // The control's label set in the font; null (and a failure) when the template has none.
    engine::Text* LabelIn(const Control& control, const std::shared_ptr<const engine::Font>& font) {
        engine::Text* label = LabelOf(control);
        EXPECT_NE(label, nullptr) << control.Template << " has no label " << control.Label;
        if (label) label->SetFont(font);
        return label;
    }
    // The label of a control, from one copy of its template per test.
    engine::Text* LabelOf(const Control& control) {
        engine::GameObject*& root = built[control.Template];
        if (!root) {
            root = engine::Instantiate(engine, control.Template, &canvas);
            // Each view covers the screen, as its scene or opener places it (a scene's
            // root comes without a rectangle of its own).
            if (engine::RectTransform* rect = root ? engine::RectTransform::Of(*root) : nullptr) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
                rect->SetAnchoredPosition({0, 0});
            }
            // The frame's layout gives the canvas the screen's size.
            ui.Step();
        }
        if (!root) return nullptr;
        engine::GameObject* object = root->Find(control.Label);
        return object ? object->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(InterfaceTextFitTest, EveryInterfaceTextFitsItsLabelWithGlyphsInEveryLanguage) {
    ASSERT_TRUE(LoadTextTable(Language::Eng)) << "no text tables in " << engine::DataFolder::CompiledDefault();
    const std::vector<std::int32_t> ids = InterfaceTextIds();
    ASSERT_FALSE(ids.empty());
    for (std::int32_t id : ids) {
        EXPECT_TRUE(Controls().count(id) > 0)
            << "text " << id << " is an interface text without a label in this check";
    }
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        for (std::int32_t id : ids) {
            std::string text = lookup.GetContent(id);
            if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, "12");
            const std::string missing = MissingGlyphs(*font, text);
            EXPECT_TRUE(missing.empty()) << "text " << id << " in " << name << " (\"" << text << "\"): the font "
                                         << font->Name() << " has no glyph for " << missing;
            auto [first, last] = Controls().equal_range(id);
            for (auto it = first; it != last; ++it) {
                const Control& control = it->second;
                engine::Text* label = LabelOf(control);
                ASSERT_NE(label, nullptr) << control.Template << " has no label " << control.Label;
                label->SetFont(font);
                label->SetText(text);
                const engine::Vector2 box = engine::RectTransform::Of(label->GetGameObject())->Size();
                const engine::TextLayout& layout = label->Layout();
                const bool tallEnough = control.Kind == Fit::Grows || layout.Height <= box.Y + 0.5f;
                EXPECT_TRUE(layout.Width <= box.X + 0.5f && tallEnough)
                    << "text " << id << " in " << name << " (\"" << text << "\") overflows " << control.Template << " "
                    << control.Label << ": " << layout.Width << " x " << layout.Height << " at size "
                    << label->DrawnFontSize() << " in " << box.X << " x " << box.Y;
            }
        }
    });
}

// The collections' grid shows every history entry's and achievement's title under its
// picture, centred in the cell's title label: two lines fill the strip between the picture
// and the cell's edge, a third would run over the picture.
TEST_F(InterfaceTextFitTest, EveryCollectionTitleFitsItsCellInEveryLanguage) {
    ASSERT_TRUE(LoadTable<History>("History")) << "no History table in " << engine::DataFolder::CompiledDefault();
    ASSERT_TRUE(LoadTable<Achievements>("Achievements"));
    std::vector<std::int32_t> titles;
    for (const History& record : Table::History) titles.push_back(record.Num);
    for (const Achievements& record : Table::Achievements) titles.push_back(record.Num);
    ASSERT_FALSE(titles.empty());
    const Control cell{"Prefabs/History Cell", "Left/Title"};
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        engine::Text* found = LabelIn(cell, font);
        ASSERT_NE(found, nullptr);
        engine::Text& label = *found;
        for (std::int32_t id : titles) {
            const std::string text = lookup.GetContent(id);
            label.SetText(text);
            const engine::Vector2 box = engine::RectTransform::Of(label.GetGameObject())->Size();
            const engine::TextLayout& layout = label.Layout();
            EXPECT_TRUE(layout.Width <= box.X + 0.5f && layout.Lines.size() <= 2)
                << "title " << id << " in " << name << " (\"" << text << "\") overflows its cell: " << layout.Width
                << " wide in " << layout.Lines.size() << " lines at size " << label.DrawnFontSize() << " in " << box.X
                << " x " << box.Y;
        }
    });
}

// The lobby's quick-start cards name a checkpoint each. Every label must fit its text box,
// and the box must keep a margin inside its card on every side, so that no line touches
// the card's border in any language.
TEST_F(InterfaceTextFitTest, EveryQuickStartLabelFitsItsLobbyCardWithAMargin) {
    constexpr float kMargin = 10;
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        for (std::size_t card = 0; card < UICheckpointView::QuickStarts().size(); ++card) {
            const std::string path = "SafeArea/CheckpointPanel/Checkpoint" + std::to_string(card);
            engine::Text* found = LabelIn({kLobby, (path + "/Text").c_str()}, font);
            ASSERT_NE(found, nullptr);
            engine::Text& label = *found;
            const engine::Rect box = engine::RectTransform::Of(label.GetGameObject())->WorldRect();
            const engine::Rect frame = engine::RectTransform::Of(*label.GetGameObject().GetParent())->WorldRect();
            const float inset = std::min({box.X - frame.X, box.Y - frame.Y, frame.X + frame.Width - box.X - box.Width,
                                          frame.Y + frame.Height - box.Y - box.Height});
            EXPECT_GE(inset, kMargin) << path << ": the label's box comes " << inset << " from the card's border";
            for (const auto& start : UICheckpointView::QuickStarts()) {
                const std::string text = lookup.GetContent(start.LabelText);
                label.SetText(text);
                const engine::TextLayout& layout = label.Layout();
                EXPECT_TRUE(layout.Width <= box.Width + 0.5f && layout.Height <= box.Height + 0.5f)
                    << "quick start " << start.LabelText << " in " << name << " (\"" << text << "\") overflows " << path
                    << ": " << layout.Width << " x " << layout.Height << " at size " << label.DrawnFontSize() << " in "
                    << box.Width << " x " << box.Height;
            }
        }
    });
}

// Every credit line, in the cell template its type picks, set at the width of the
// narrowest place that shows it (the ending's roll): it must stay on one line inside its
// label, and the label must keep a margin from the cell's sides, in every language's font.
TEST_F(InterfaceTextFitTest, EveryCreditLineFitsItsCellWithAMarginInEveryLanguage) {
    constexpr float kRollWidth = 960;
    constexpr float kMargin = 30;
    ASSERT_TRUE(LoadTable<Credit>("Credit")) << "no Credit table in " << engine::DataFolder::CompiledDefault();
    ASSERT_GT(Table::Credit.Count(), 0u);
    const char* cells[] = {"Prefabs/Cells/CreditCell_0_Heading", "Prefabs/Cells/CreditCell_1_Name",
                           "Prefabs/Cells/CreditCell_2_Detail"};
    InEveryLanguage([&](const std::string& name, auto&, const std::shared_ptr<const engine::Font>& font) {
        for (const Credit& line : Table::Credit) {
            ASSERT_LT(static_cast<std::size_t>(line.Type_Node), std::size(cells)) << "credit " << line.Num;
            engine::Text* found = LabelIn({cells[line.Type_Node], "Text"}, font);
            ASSERT_NE(found, nullptr);
            engine::Text& label = *found;
            engine::RectTransform& cell = *engine::RectTransform::Of(*label.GetGameObject().GetParent());
            cell.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            cell.SetSizeDelta({kRollWidth, cell.Size().Y > 0 ? cell.Size().Y : 100});
            label.SetText(line.Content.Str());
            const engine::Rect box = engine::RectTransform::Of(label.GetGameObject())->WorldRect();
            const engine::Rect frame = cell.WorldRect();
            const engine::TextLayout& layout = label.Layout();
            EXPECT_GE(std::min(box.X - frame.X, frame.X + frame.Width - box.X - box.Width), kMargin)
                << cells[line.Type_Node] << ": the label reaches the cell's side";
            EXPECT_TRUE(layout.Width <= box.Width + 0.5f && layout.Height <= box.Height + 0.5f && layout.Lines.size() == 1)
                << "credit " << line.Num << " in " << name << " (\"" << line.Content.Str() << "\") overflows its cell: "
                << layout.Width << " x " << layout.Height << " in " << layout.Lines.size() << " lines at size "
                << label.DrawnFontSize() << " in " << box.Width << " x " << box.Height;
        }
    });
}

// A chapter's title on its prologue screen, with the chapter's opening line under it, and
// the title of every route over its chat log: each fits its label in every language.
TEST_F(InterfaceTextFitTest, EveryChapterTitleFitsThePrologueAndTheChatLogHeader) {
    ASSERT_TRUE(LoadTable<Prologue>("Prologue")) << "no Prologue table in " << engine::DataFolder::CompiledDefault();
    ASSERT_TRUE(LoadTable<Route>("Route"));
    constexpr const char* kPrologue = "Prefabs/UIViewController/UICanvas_Prologue";
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        auto expectFits = [&](const Control& control, const std::string& text) {
            engine::Text* label = LabelIn(control, font);
            ASSERT_NE(label, nullptr);
            label->SetText(text);
            const engine::Vector2 box = engine::RectTransform::Of(label->GetGameObject())->Size();
            const engine::TextLayout& layout = label->Layout();
            EXPECT_TRUE(layout.Width <= box.X + 0.5f && layout.Height <= box.Y + 0.5f)
                << name << " (\"" << text << "\") overflows " << control.Template << " " << control.Label << ": "
                << layout.Width << " x " << layout.Height << " at size " << label->DrawnFontSize() << " in " << box.X
                << " x " << box.Y;
        };
        for (const Prologue& day : Table::Prologue) {
            expectFits({kPrologue, "Title"}, lookup.GetContent(day.Num * 10 + 500));
            expectFits({kPrologue, "Subtitle"}, lookup.GetContent(day.Num * 10 + 501));
        }
        for (const Route& route : Table::Route) {
            expectFits({"Prefabs/UIViewController/UICanvas_ChatLog", "Header/Title"},
                       ChapterTitle(RouteChapter(route.Num), lookup.GetContent(route.Num)));
        }
    });
}

// The picture viewer sets a history entry's description over its picture in one box:
// the whole text must fit it in every language.
TEST_F(InterfaceTextFitTest, EveryHistoryDescriptionFitsThePictureViewer) {
    ASSERT_TRUE(LoadTable<History>("History")) << "no History table in " << engine::DataFolder::CompiledDefault();
    ASSERT_GT(Table::History.Count(), 0u);
    const Control viewer{"Prefabs/UIViewController/UICanvas_ContentViewer", "Text"};
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        engine::Text* found = LabelIn(viewer, font);
        ASSERT_NE(found, nullptr);
        engine::Text& label = *found;
        for (const History& record : Table::History) {
            label.SetText(lookup.GetContent(record.RelatedDataID));
            const engine::Vector2 box = engine::RectTransform::Of(label.GetGameObject())->Size();
            const engine::TextLayout& layout = label.Layout();
            EXPECT_TRUE(layout.Width <= box.X + 0.5f && layout.Height <= box.Y + 0.5f)
                << "description " << record.RelatedDataID << " in " << name
                << " overflows the viewer: " << layout.Width << " x " << layout.Height << " at size "
                << label.DrawnFontSize() << " in " << box.X << " x " << box.Y;
        }
    });
}

}  // namespace
}  // namespace quorvel
