// Every interface text of every language, as the build's text tables hold them, set in
// the label that shows it with the language's own font: it must fit the label (or a
// label that grows with its text must at least keep its width), and every character
// must have a glyph in the fonts the language uses.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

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
#include "engine/io/Resources.h"
#include "engine/io/StandardFolders.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/ChapterName.h"
#include "game/localisation/Glossary.h"
#include "game/localisation/LanguageFont.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/FollowerViewUIController.h"
#include "game/progress_views/InformationCellView.h"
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
        {80, {kOne, "Background/Message", Fit::Grows}},
        {81, {kOne, "Background/Message", Fit::Grows}},
        {82, {kOne, "Background/Message", Fit::Grows}},
        {83, {kOne, "Background/Message", Fit::Grows}},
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

// A character profile lists its information entries in the profile's list, each entry's
// text beside its marker and, when the entry has one, left of its picture: in every
// language the text must wrap before the picture and stay inside the cell.
TEST_F(InterfaceTextFitTest, EveryProfileEntryWrapsBeforeItsPictureInEveryLanguage) {
    ASSERT_TRUE(LoadTable<Informations>("Informations")) << "no Informations table in " << engine::DataFolder::CompiledDefault();
    ASSERT_TRUE(LoadTable<SourceList>("SourceList"));
    ASSERT_GT(Table::Informations.Count(), 0u);
    LabelOf(Control{"Prefabs/UIViewController/UICanvas_Profile", ""});
    engine::GameObject* list = built["Prefabs/UIViewController/UICanvas_Profile"]->Find("List");
    ASSERT_NE(list, nullptr);
    engine::GameObject* object = engine::Instantiate(engine, "Prefabs/InformationCell", list);
    ASSERT_NE(object, nullptr);
    ui.Step();
    auto* cell = object->GetComponent<InformationCellView>();
    ASSERT_NE(cell, nullptr);
    engine::Text& label = *cell->Text_InformationText;
    engine::RectTransform& icon = *engine::RectTransform::Of(cell->Image_QuestIcon->GetGameObject());
    InEveryLanguage([&](const std::string& name, auto&, const std::shared_ptr<const engine::Font>& font) {
        label.SetFont(font);
        for (const Informations& record : Table::Informations) {
            float height = 0;
            cell->SetData(record.Num, height);
            const engine::Rect box = engine::RectTransform::Of(label.GetGameObject())->WorldRect();
            const engine::Rect bounds = cell->RectTransform_Cell->WorldRect();
            const engine::TextLayout& layout = label.Layout();
            const std::string where = "entry " + std::to_string(record.Num) + " in " + name + " (\"" + label.GetText() + "\")";
            EXPECT_LE(layout.Width, box.Width + 0.5f) << where << " is wider than its box";
            EXPECT_LE(box.XMax(), bounds.XMax() + 0.5f) << where << " runs past the cell";
            EXPECT_GE(box.Y, bounds.Y - 0.5f) << where << " runs below the cell";
            if (icon.GetGameObject().ActiveSelf()) {
                EXPECT_LE(box.XMax(), icon.WorldRect().X + 0.5f)
                    << where << " runs under its picture: the text ends at " << box.XMax() << ", the picture begins at "
                    << icon.WorldRect().X;
            }
        }
    });
}

// The story's own screens and banners show their texts in fixed boxes: the prologue's
// title and subtitle, the dream's and the ending's title and text, the death screen's
// title and subtitle, and every notification banner's text. Each must fit its box
// whole in every language.
TEST_F(InterfaceTextFitTest, EveryStoryScreenAndBannerTextFitsItsBoxInEveryLanguage) {
    ASSERT_TRUE(LoadTable<Prologue>("Prologue")) << "no Prologue table in " << engine::DataFolder::CompiledDefault();
    ASSERT_TRUE(LoadTable<Death>("Death"));
    ASSERT_TRUE(LoadTable<Dream>("Dream"));
    ASSERT_TRUE(LoadTable<End>("End"));
    ASSERT_TRUE(LoadTable<Notification>("Notification"));
    constexpr const char* kPrologue = "Prefabs/UIViewController/UICanvas_Prologue";
    constexpr const char* kDream = "Prefabs/UIViewController/UICanvas_Dream";
    constexpr const char* kDeath = "Prefabs/UIViewController/UICanvas_Death";
    std::vector<std::pair<Control, std::int32_t>> shown;
    for (const Prologue& record : Table::Prologue) {
        shown.push_back({{kPrologue, "Title"}, record.Num * 10 + 500});
        shown.push_back({{kPrologue, "Subtitle"}, record.Num * 10 + 501});
    }
    for (const Death& record : Table::Death) {
        shown.push_back({{kDeath, "Title"}, record.Num});
        shown.push_back({{kDeath, "Subtitle"}, record.Subtitle});
    }
    for (const Dream& record : Table::Dream) {
        shown.push_back({{kDream, "Title"}, record.Num});
        shown.push_back({{kDream, "Content"}, record.Subtitle});
    }
    for (const End& record : Table::End) {
        shown.push_back({{kDream, "Title"}, record.Num});
        shown.push_back({{kDream, "Content"}, record.Subtitle});
    }
    for (const Notification& record : Table::Notification) {
        for (std::int32_t id : record.Content) shown.push_back({{"Prefabs/UIViewController/UICanvas_Notification", "Notification/Card/Content"}, id});
    }
    ASSERT_GT(shown.size(), 20u);
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        for (const auto& [control, id] : shown) {
            engine::Text* label = LabelIn(control, font);
            ASSERT_NE(label, nullptr);
            const std::string text = lookup.GetContent(id);
            label->SetText(text);
            const engine::Vector2 box = engine::RectTransform::Of(label->GetGameObject())->Size();
            const engine::TextLayout& layout = label->Layout();
            EXPECT_TRUE(layout.Width <= box.X + 0.5f && layout.Height <= box.Y + 0.5f)
                << "text " << id << " in " << name << " (\"" << text << "\") overflows " << control.Template << " "
                << control.Label << ": " << layout.Width << " x " << layout.Height << " at size "
                << label->DrawnFontSize() << " in " << box.X << " x " << box.Y;
        }
    });
}

// The glossary as the build copied it, and its kept words in a language made the
// line breaker's.
std::string ReadGlossary() {
    std::ifstream in(std::filesystem::path(engine::DataFolder::CompiledDefault()) / std::string(GlossaryFile), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Where the lines of a text laid out at a width begin, as byte offsets into its plain
// text (the first line's 0 left out).
std::vector<std::size_t> LineStarts(const std::string& plain, const engine::TextLayout& layout) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        std::string line;
        for (const engine::TextRun& run : layout.Lines[i].Runs) line += run.Text;
        const std::size_t found = line.empty() ? at : plain.find(line, at);
        if (found == std::string::npos) break;
        if (i > 0) starts.push_back(found);
        at = found + line.size();
    }
    return starts;
}

// A text with its letters' case folded (lengths kept: the texts have no letter whose
// folded form is longer).
std::string Folded(const std::string& text) {
    std::string folded;
    icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(folded);
    return folded.size() == text.size() ? folded : text;
}

// Every place a kept word stands in a text, whatever its case, as [begin, end) byte ranges.
std::vector<std::pair<std::size_t, std::size_t>> Occurrences(const std::string& plain, const engine::KeptWords& kept) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    const std::string text = Folded(plain);
    for (const auto* list : {&kept.Names, &kept.Words}) {
        for (const std::string& word : *list) {
            const std::string folded = Folded(word);
            for (std::size_t at = text.find(folded); at != std::string::npos; at = text.find(folded, at + 1)) {
                found.emplace_back(at, at + folded.size());
            }
        }
    }
    return found;
}

char32_t CodePointAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int i = 1; i < length && at + static_cast<std::size_t>(i) < text.size(); ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3F);
    }
    return point;
}

char32_t CodePointBefore(const std::string& text, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return CodePointAt(text, start);
}

// Whether a line of Thai may begin at a byte offset as far as the letters tell: never
// before a vowel sign, a tone mark or the repetition mark, which belong to the letter
// before them, nor after a leading vowel, which belongs to the letter after it.
bool ThaiLetterBoundary(const std::string& plain, std::size_t at) {
    const char32_t next = CodePointAt(plain, at), before = CodePointBefore(plain, at);
    const bool follows = next == 0x0E30 || (next >= 0x0E31 && next <= 0x0E3A) || (next >= 0x0E45 && next <= 0x0E4E);
    const bool leads = before >= 0x0E40 && before <= 0x0E44;
    return !follows && !leads;
}

// Whether the kept word at [begin, end) must stand whole on a line of a width: the
// stretch that holds it between two break opportunities fits one. A stretch too wide for
// any line (a long term, a name with its punctuation) may only be broken.
bool MustStayWhole(const std::string& plain, std::size_t begin, std::size_t end, const engine::TextSettings& settings,
                   float width) {
    std::size_t from = 0, to = plain.size();
    for (std::size_t at : engine::LineBreakOpportunities(plain, settings.TextFont->Locale())) {
        if (at <= begin) from = at;
        if (at >= end) {
            to = at;
            break;
        }
    }
    return engine::LayOutText(plain.substr(from, to - from), settings, 0).Width <= width;
}

constexpr float kNarrowestLabel = 300;
constexpr float kWidestLabel = 940;

// Thai is written without spaces between words; its lines must break between words in
// every story text at every width a label has, the story's names and terms included,
// which the dictionary does not know (มิ|เรล, ซัฟ|ฟา, ขอ|งมิเรล); a term wider than the
// line breaks between its own words. The texts of the
// table are checked against the letters and the glossary; a few, segmented by hand
// below, against their words.
TEST_F(InterfaceTextFitTest, ThaiLinesBreakOnlyBetweenWordsAtEveryWidth) {
    const std::string glossary = ReadGlossary();
    ASSERT_FALSE(glossary.empty()) << "no glossary in " << engine::DataFolder::CompiledDefault();
    const engine::KeptWords kept = GlossaryKeptWords(glossary, Language::Tha);
    ASSERT_FALSE(kept.Names.empty());
    engine::SetKeptWords(GetLanguageInfo(Language::Tha).Locale, kept);
    ASSERT_TRUE(LoadTextTable(Language::Tha));
    engine::TextSettings settings;
    settings.TextFont = LanguageFont(Language::Tha);
    settings.FontSize = 40;
    ASSERT_TRUE(settings.TextFont);
    auto check = [&](const std::string& text, auto&& allowed) {
        const std::string plain = engine::ParseRichText(text).Plain;
        const auto occurrences = Occurrences(plain, kept);
        for (float width = kNarrowestLabel; width <= kWidestLabel; width += 20) {
            const engine::TextLayout layout = engine::LayOutText(text, settings, width);
            for (std::size_t at : LineStarts(plain, layout)) {
                for (const auto& [begin, end] : occurrences) {
                    EXPECT_FALSE(at > begin && at < end && MustStayWhole(plain, begin, end, settings, width))
                        << "\"" << plain.substr(begin, end - begin) << "\" is broken at width " << width << " in \"" << plain << "\"";
                }
                EXPECT_TRUE(ThaiLetterBoundary(plain, at)) << "broken inside a syllable at width " << width << ": \""
                                                           << plain.substr(0, at) << "|" << plain.substr(at) << "\"";
                EXPECT_TRUE(allowed(at)) << "broken inside a word at width " << width << ": \"" << plain.substr(0, at) << "|"
                                         << plain.substr(at) << "\"";
            }
        }
    };
    std::size_t texts = 0;
    for (const Multilingual_Tha& record : Table::Multilingual_Tha) {
        if (record.Num < kFirstContentText) continue;
        const std::string text(record.Content.View());
        check(text, [](std::size_t) { return true; });
        ++texts;
    }
    EXPECT_GT(texts, 100u);
    // Story lines segmented by hand: a bar stands between two words wherever a line may
    // break (inside compounds too); nowhere else.
    const char* segmented[] = {
        "มิเรล|ไว้|ใจ|คุณ|มาก|พอ|จะ|บอก|เคล็ด|ลับ|นั้น|ด้วย|ตัวเอง",
        "เสียง|ใน|โถง|ทาง|เดิน|เรียก|คุณ|ด้วย|เสียง|ของ|มิเรล |คุณ|ไม่|ตอบ |แต่|ส่ง|ข้อความ|หา|มิเรล|ตัว|จริง|แทน",
        "ว้าว |พี่|มิเรล |ข้อความ|แรก|เยี่ยม|มาก |ปกติ|สุดๆ |หวัดดี|คน|ใหม่ |หมอก|มา|ตอน|หก|โมง|น่ะ |ที่|นี่|เป็น|งี้|แหละ |ประมาณ|นั้น",
        "ควิลล์: |นั่น|ไม่|ใช่|มิเรล |กลับ|มา|เถอะ |ซัฟฟา |ลอง|ใหม่|อีก|ครั้ง|นะ",
        "โทบิน|ถ่าย|รูป|หมอก|จาก|หน้าต่าง|ของ|เขา|ทุก|เย็น|มา|สอง|ปี|แล้ว |นี่|เป็น|รูป|แรก|ที่|เขา|ส่ง|ให้|คน|แปลก|หน้า",
        "มิเรล |ฉัน|ดูแล|คลินิก|บน|ถนน|ท่าเรือ |ส่วน|ตัว|ตลก|นั่น|คือ|น้อง|ชาย|ฉัน |โทบิน",
    };
    for (const char* marked : segmented) {
        std::string text;
        std::vector<std::size_t> between;
        for (const char* c = marked; *c; ++c) {
            if (*c == '|') between.push_back(text.size());
            else text.push_back(*c);
        }
        // After a space, too: Thai separates phrases with one.
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (text[i - 1] == ' ') between.push_back(i);
        }
        check(text, [&](std::size_t at) { return std::find(between.begin(), between.end(), at) != between.end(); });
    }
    engine::SetKeptWords(GetLanguageInfo(Language::Tha).Locale, {});
}

// The names and terms of the glossary are never broken across lines, in any language,
// unless one is wider than the line (then only between its words).
TEST_F(InterfaceTextFitTest, NoGlossaryNameOrTermIsBrokenInAnyLanguageAtAnyWidth) {
    const std::string glossary = ReadGlossary();
    ASSERT_FALSE(glossary.empty()) << "no glossary in " << engine::DataFolder::CompiledDefault();
    InEveryLanguage([&](const std::string& name, auto& lookup, const std::shared_ptr<const engine::Font>& font) {
        const Language language = lookup.GetLanguage();
        const engine::KeptWords kept = GlossaryKeptWords(glossary, language);
        ASSERT_FALSE(kept.Names.empty()) << name;
        engine::SetKeptWords(GetLanguageInfo(language).Locale, kept);
        engine::TextSettings settings;
        settings.TextFont = font;
        settings.FontSize = 40;
        std::size_t checked = 0;
        for (const Multilingual_Eng& english : Table::Multilingual_Eng) {
            if (english.Num < kFirstContentText) continue;
            const std::string text = lookup.GetContent(english.Num);
            const std::string plain = engine::ParseRichText(text).Plain;
            const auto occurrences = Occurrences(plain, kept);
            if (occurrences.empty()) continue;
            ++checked;
            for (float width = kNarrowestLabel; width <= kWidestLabel; width += 80) {
                const engine::TextLayout layout = engine::LayOutText(text, settings, width);
                for (std::size_t at : LineStarts(plain, layout)) {
                    for (const auto& [begin, end] : occurrences) {
                        EXPECT_FALSE(at > begin && at < end && MustStayWhole(plain, begin, end, settings, width))
                            << "\"" << plain.substr(begin, end - begin) << "\" is broken at width " << width << " in " << name
                            << ": \"" << plain << "\"";
                    }
                }
            }
        }
        EXPECT_GT(checked, 20u) << name;
        engine::SetKeptWords(GetLanguageInfo(language).Locale, {});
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

// A label's box never lies over a picture or a button beside it (a sibling in its
// template): a text that fills its box would run under it (a backdrop drawn before the
// label, under nearly all of its box, is what the text sits on). Every template of the
// game is checked, as laid out on the reference screen.
TEST_F(InterfaceTextFitTest, NoLabelLiesOverAPictureOrButtonBesideItInAnyTemplate) {
    const std::filesystem::path assets(engine::Resources::Folder());
    std::vector<std::string> templates;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string name = std::filesystem::relative(entry.path(), assets).replace_extension().generic_string();
            if (name != "Scenes/Demo" && name.rfind("Prefabs/Demo/", 0) != 0) templates.push_back(name);
        }
    }
    ASSERT_FALSE(templates.empty());
    std::sort(templates.begin(), templates.end());
    for (const std::string& name : templates) {
        // A view covers the screen; a cell or a part keeps the rectangle its template gives it.
        const bool view = name.find("UICanvas_") != std::string::npos || name.find("UIViewport_") != std::string::npos ||
                          name.find("UIPopupMessage_") != std::string::npos || name.rfind("Scenes/", 0) == 0;
        engine::GameObject* root = nullptr;
        if (view) {
            LabelOf(Control{name.c_str(), ""});
            root = built[name];
        } else {
            root = engine::Instantiate(engine, name, &canvas);
            // A cell is laid at the height its list gives the fullest one.
            if (name == "Prefabs/FollowerCellView") {
                engine::RectTransform* rect = engine::RectTransform::Of(*root);
                rect->SetSizeDelta({rect->SizeDelta().X, FollowerViewUIController::FirstCellSize});
            }
            ui.Step();
        }
        ASSERT_NE(root, nullptr) << name;
        std::vector<engine::Text*> labels;
        root->GetComponentsInChildren<engine::Text>(labels, engine::IncludeInactive::Yes);
        for (engine::Text* label : labels) {
            engine::GameObject& object = label->GetGameObject();
            engine::GameObject* parent = object.GetParent();
            if (!parent || !object.ActiveSelf()) continue;
            const engine::Rect box = engine::RectTransform::Of(object)->WorldRect();
            for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
                engine::GameObject& sibling = parent->GetChild(i);
                if (&sibling == &object) continue;
                // What shows: a picture that is not clear, or a button drawn by one. A
                // clear tap area over a screen hides nothing.
                const engine::Graphic* drawn = sibling.GetComponent<engine::Image>();
                if (!drawn) drawn = sibling.GetComponent<engine::RawImage>();
                const bool picture = drawn && drawn->GetColor().A > 0;
                engine::RectTransform* rect = engine::RectTransform::Of(sibling);
                if (!picture || !sibling.ActiveSelf() || !rect) continue;
                const engine::Rect other = rect->WorldRect();
                const float across = std::min(box.XMax(), other.XMax()) - std::max(box.X, other.X);
                const float up = std::min(box.YMax(), other.YMax()) - std::max(box.Y, other.Y);
                // A backdrop: drawn before the label and under (nearly) all of it.
                const bool backdrop = i < object.GetSiblingIndex() && across > 0 && up > 0 &&
                                      across * up >= 0.9f * box.Width * box.Height;
                EXPECT_FALSE(across > 0.5f && up > 0.5f && !backdrop)
                    << name << ": the label " << object.GetName() << " (" << box.X << ", " << box.Y << ", " << box.Width
                    << " x " << box.Height << ") lies over " << sibling.GetName() << " (" << other.X << ", " << other.Y
                    << ", " << other.Width << " x " << other.Height << ")";
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
