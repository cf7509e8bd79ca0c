// The settings view over the real start-up and scenes: its rows in the game scene's tab
// and the lobby's window, what a drag and a tap store, the language list, and the
// language change with its restart through the loading screen.

#include "game/widgets/SettingViewUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenTransition.h"
#include "engine/ui/ScrollIndicator.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundController.h"
#include "game/localisation/LanguageFont.h"
#include "game/widgets/UILanguageDropdownView.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/story/ChatViewUIController.h"
#include "game/widgets/UISliderView.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel::testing {
namespace {

constexpr const char* kTab = "GameScene/SafeArea/Viewports/SettingView/";
constexpr const char* kRows = "Panel/Viewport/Content/";

class SettingViewTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterShellComponents();  // the real tabs, the settings included
        AppPlatform::Current().Device.AppVersion = "2.4.1";
    }

    // The scenes' English texts and the settings' own, and the same in Korean.
    void ServeTexts() {
        const std::map<std::int32_t, std::pair<std::string, std::string>> extra{
            {14, {"Sound effects", "효과음"}}, {15, {"Language", "언어"}}, {16, {"Credits", "크레딧"}},
            {85, {"Save to cloud", "클라우드에 저장"}}, {86, {"Load from cloud", "클라우드에서 불러오기"}},
            {8003, {"Mirel", "미렐"}}, {10000105, {"Are you awake?", "깨어 있어?"}},
            {10000106, {"The bell rang again.", "종이 또 울렸어."}},
            {10000107, {"I'm here/Who is this?", "여기 있어/누구세요?"}}};
        testing_support::TableBytes english, korean;
        for (const auto& [id, text] : Texts()) {
            english.TextRecord(id, text);
            korean.TextRecord(id, id == 1 ? "터치해서 계속" : "한국어 " + std::to_string(id));
        }
        for (const auto& [id, texts] : extra) {
            english.TextRecord(id, texts.first);
            korean.TextRecord(id, texts.second);
        }
        source.Files["/data/Multilingual_Eng.bytes"] = english;
        source.Files["/data/Multilingual_Kor.bytes"] = korean;
    }
    static void Node(std::int32_t id, std::int32_t next, float delay,
                     TagManager::Table::Tag::NodeType type = TagManager::Table::Tag::NodeType::NormalDialogue) {
        ChatData node;
        node.Num = id;
        node.NodeType = type;
        node.Thumbnail = "mirel";
        node.Name = 8003;
        node.Sel01_NextIndex_Suc = next;
        node.Sel01_NextIndex_Fail = next;
        node.Delay = delay;
        Table::ChatData.TryAdd(id, std::move(node));
    }
    // Into the game scene at node 10000105 of a conversation of two lines and a choice,
    // on to the choice (shown, waiting for its answer), and to the settings tab.
    void EnterGameAtSettings() {
        // A language stored: no first-start defaults.
        if (UserData::LanguageSetting() == Language::NONE) UserData::LanguageSetting(Language::Eng);
        ServeTexts();
        Start();
        RunUntilTouchable();
        DayTables();
        Node(10000105, 10000106, 0.5f);
        Node(10000106, 10000107, 0.5f);
        Node(10000107, 0, 0.5f, TagManager::Table::Tag::NodeType::Selection);
        ASSERT_TRUE(GameData::Data_ID_Save(10000105));
        ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
        StepUntilGameSceneSetUp();
        for (int i = 0; i < 600 && GameData::Data_ID() != 10000107; ++i) harness.Step();
        harness.StepSeconds(1.5);
        ASSERT_TRUE(harness.Click("GameScene/SafeArea/TabBar/Setting"));
        harness.StepSeconds(1);
    }
    SettingViewUIController& View() const { return *SettingViewUIController::Instance; }
    UILanguageDropdownView& LanguageRow() const { return *View().UILanguageDropdownView; }
    LanguageDropdown& Languages() const { return *LanguageRow().Dropdown_Languages; }
    engine::Slider& SliderOf(UISliderView* row) const { return *row->Slider_ValueSlider; }
    // Opens the language list and picks an option by a tap on it.
    void PickLanguage(int option) {
        ASSERT_TRUE(harness.Click(std::string(kTab) + kRows + "Language/Dropdown"));
        harness.Step();
        std::vector<engine::Toggle*> items = Languages().Items();
        ASSERT_GT(items.size(), static_cast<std::size_t>(option));
        harness.ClickAt(engine::RectTransform::Of(items[option]->GetGameObject())->WorldRect().Center());
        harness.Step();
    }
    bool Fading() const { return SuperManager::Instance->TransitionController.TransitionComponent->IsFading(); }
};

TEST_F(SettingViewTest, TheTabShowsTheStoredSettingsItsCaptionsTheCloudButtonsAndTheVersion) {
    UserData::BGMVolume(0.3f);
    UserData::EFMVolume(0.7f);
    UserData::GameSpeed(1.2f);
    UserData::LanguageSetting(Language::Eng);
    EnterGameAtSettings();
    EXPECT_FLOAT_EQ(SliderOf(View().UIBGMSliderView.Get()).Value(), 0.3f);
    EXPECT_FLOAT_EQ(SliderOf(View().UIEFMSliderView.Get()).Value(), 0.7f);
    EXPECT_FLOAT_EQ(SliderOf(View().UIGSSliderView.Get()).Value(), 1.2f);
    auto text = [this](const std::string& path) {
        return harness.Find(kTab + path)->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text(std::string(kRows) + "Music/Title"), "BGM");
    EXPECT_EQ(text(std::string(kRows) + "Effects/Title"), "Sound effects");
    EXPECT_EQ(text(std::string(kRows) + "TextSpeed/Title"), "Text Speed");
    EXPECT_EQ(text(std::string(kRows) + "Language/Title"), "Language");
    EXPECT_EQ(text(std::string(kRows) + "Language/Dropdown/Caption"), "English");
    EXPECT_EQ(text(std::string(kRows) + "Cloud/Button_Save/Label"), "Save to cloud");
    EXPECT_EQ(text(std::string(kRows) + "Cloud/Button_Load/Label"), "Load from cloud");
    EXPECT_EQ(text(std::string(kRows) + "Credit/Label"), "Credits");
    EXPECT_EQ(text(std::string(kRows) + "Version"), "v2.4.1");
    // The tab has no title or close button of its own; the scene's title bar names it.
    EXPECT_FALSE(View().Text_TopPanelText);
    EXPECT_FALSE(View().Button_Close);
    EXPECT_EQ(Title(), "Settings");
    Shot("settings-tab");
}

struct SliderCase {
    const char* Row;
    float (*Stored)();
    float Normalized;
    float Expected;
};

TEST_F(SettingViewTest, ATapOnTheTrackAndADragBothStoreAndApplyTheirSetting) {
    EnterGameAtSettings();
    const SliderCase cases[] = {
        {"Music", [] { return UserData::BGMVolume(); }, 0.2f, 0.2f},
        {"Effects", [] { return UserData::EFMVolume(); }, 0.9f, 0.9f},
        // The text speed runs from 0.25 to 2.
        {"TextSpeed", [] { return UserData::GameSpeed(); }, 0.5f, 1.125f},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.Row);
        const std::string slider = std::string(kTab) + kRows + c.Row + "/Slider";
        const float before = c.Stored();
        engine::Slider& control = *harness.Find(slider)->GetComponent<engine::Slider>();
        // A tap left of the middle moves the handle there, and the setting with it: the
        // handle never shows a value the game is not using.
        engine::Rect track = engine::RectTransform::Of(control.GetGameObject())->WorldRect();
        harness.ClickAt({track.X + track.Width * 0.3f, track.Y + track.Height / 2});
        harness.Step();
        EXPECT_NE(control.Value(), before);
        EXPECT_FLOAT_EQ(c.Stored(), control.Value());
        if (c.Row == std::string("Music")) {
            EXPECT_FLOAT_EQ(SoundController::Instance->AudioSource_BGM->Volume(), control.Value());
        }

        ASSERT_TRUE(harness.DragSlider(slider, c.Normalized));
        EXPECT_NEAR(c.Stored(), c.Expected, 0.01f);
    }
    // The music plays at its new volume at once; the effects' click played at theirs.
    SoundController* sound = SoundController::Instance.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->AudioSource_BGM->Volume(), 0.2f, 0.01f);
    EXPECT_NEAR(sound->AudioSource_ESM->Volume(), 0.9f, 0.01f);
    // On disk, not only in memory.
    UserData::SetPreferencesFolder((folder.Path() / "config").string());
    EXPECT_NEAR(UserData::BGMVolume(), 0.2f, 0.01f);
    EXPECT_NEAR(UserData::EFMVolume(), 0.9f, 0.01f);
    EXPECT_NEAR(UserData::GameSpeed(), 1.125f, 0.01f);
}

TEST_F(SettingViewTest, TheLanguageListNamesEachLanguageInItselfAndGivesOnlyThaiItsOwnFont) {
    EXPECT_EQ(UILanguageDropdownView::OptionLabels(),
              (std::vector<std::string>{"English", "日本語", "한국어", "中文(简体)", "中文(繁體)", "Português(BR)", "Deutsch",
                                        "Français", "русский", "español (Latinoamérica)", "bahasa Indonesia", "ภาษาไทย"}));
    EnterGameAtSettings();
    ASSERT_TRUE(harness.Click(std::string(kTab) + kRows + "Language/Dropdown"));
    std::vector<engine::Toggle*> items = Languages().Items();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_TRUE(items[0]->IsOn());
    // The open list lies over the whole screen's views, as wide as the drop-down.
    const engine::Rect list = engine::RectTransform::Of(*Languages().ListObject())->WorldRect();
    const engine::Rect control = engine::RectTransform::Of(Languages().GetGameObject())->WorldRect();
    EXPECT_FLOAT_EQ(list.Width, control.Width);
    EXPECT_FLOAT_EQ(list.X, control.X);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        auto* label = items[i]->GetGameObject().GetComponentInChildren<engine::Text>();
        EXPECT_EQ(label->GetFont(), i == 11 ? LanguageRow().Font_Thai : SuperManager::Instance->GlobalFont);
    }
    EXPECT_EQ(LanguageRow().Font_Thai->Name(), "Fonts/NotoSansThai-Bold");
    Shot("settings-languages");

    // A player of the last language finds it shown and marked when the list opens.
    Languages().Hide();
    Languages().SetValueWithoutNotify(UILanguageDropdownView::OptionOf(Language::Tha));
    harness.Step();
    ASSERT_TRUE(harness.Click(std::string(kTab) + kRows + "Language/Dropdown"));
    harness.Step();
    items = Languages().Items();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_TRUE(items[11]->IsOn());
    const engine::Rect window = engine::RectTransform::Of(*Languages().ListObject()->Find("Viewport"))->WorldRect();
    const engine::Rect thai = engine::RectTransform::Of(items[11]->GetGameObject())->WorldRect();
    EXPECT_GE(thai.Y, window.Y - 0.5f);
    EXPECT_LE(thai.YMax(), window.YMax() + 0.5f);
    Shot("settings-languages-thai");
}

// The language row reads as a drop-down: an arrow at its right that the caption leaves
// clear; and the open list, which shows seven of the twelve languages, says that it scrolls.
TEST_F(SettingViewTest, TheLanguageRowShowsItsArrowAndTheOpenListItsScrollHandle) {
    EnterGameAtSettings();
    engine::GameObject* arrow = Languages().GetGameObject().Find("Arrow");
    ASSERT_NE(arrow, nullptr) << "the drop-down has no arrow";
    EXPECT_TRUE(arrow->ActiveInHierarchy());
    auto* arrowImage = arrow->GetComponent<engine::Image>();
    ASSERT_TRUE(arrowImage && arrowImage->GetSprite());
    EXPECT_EQ(arrowImage->GetSprite()->Texture, engine::LoadSprite("UI/ico_dropdown")->Texture);
    auto rect = [](engine::GameObject& object) { return engine::RectTransform::Of(object)->WorldRect(); };
    const engine::Rect control = rect(Languages().GetGameObject()), mark = rect(*arrow);
    const engine::Rect caption = rect(Languages().CaptionText->GetGameObject());
    EXPECT_GT(mark.X, control.X + control.Width / 2) << "the arrow is not at the right";
    EXPECT_LE(mark.X + mark.Width, control.X + control.Width);
    EXPECT_LE(caption.X + caption.Width, mark.X) << "the caption runs under the arrow";

    ASSERT_TRUE(harness.Click(std::string(kTab) + kRows + "Language/Dropdown"));
    harness.Step();
    ASSERT_TRUE(Languages().IsExpanded());
    auto* indicator = Languages().ListObject()->GetComponentInChildren<engine::ScrollIndicator>();
    ASSERT_NE(indicator, nullptr) << "the open list shows no sign that it scrolls";
    ASSERT_TRUE(indicator->Handle);
    EXPECT_TRUE(indicator->Handle->GetGameObject().ActiveInHierarchy());
    const engine::Rect track = rect(indicator->GetGameObject());
    engine::Rect handle = rect(indicator->Handle->GetGameObject());
    EXPECT_LT(handle.Height, track.Height * 0.75f) << "twelve languages in a list that shows seven";
    EXPECT_NEAR(handle.Y + handle.Height, track.Y + track.Height, 1) << "the list opens at its top";
    indicator->Scroll->SetVerticalNormalizedPosition(0);
    harness.Step();
    handle = rect(indicator->Handle->GetGameObject());
    EXPECT_NEAR(handle.Y, track.Y, 1) << "at the list's end the handle reaches the track's end";
}

TEST_F(SettingViewTest, ChoosingTheShownLanguageAgainNeitherSavesNorRestarts) {
    EnterGameAtSettings();
    const std::size_t texts = Table::Multilingual_Eng.Count();
    LanguageRow().OnValueChanged(0);
    harness.Step();
    EXPECT_FALSE(Languages().IsExpanded());
    EXPECT_FALSE(Fading());
    EXPECT_EQ(Table::Multilingual_Eng.Count(), texts);
    EXPECT_TRUE(Scene().bSaveGameData);
    EXPECT_EQ(UserData::LanguageSetting(), Language::Eng);
}

// A damaged preference, or a value a newer build stored: the list shows English, as
// every text does, and does not pick Thai (the last option) or nothing.
class UnknownLanguageSettingTest : public SettingViewTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(UnknownLanguageSettingTest, TheListShowsEnglishAndSaysWhy) {
    UserData::Preferences().SetInt("Language", GetParam());
    EnterGameAtSettings();
    EXPECT_EQ(Languages().Value(), 0);
    EXPECT_EQ(Languages().CaptionText->GetText(), "English");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "language " + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Table, UnknownLanguageSettingTest, ::testing::Values(13, 99, -1));

TEST_F(SettingViewTest, AChangeMidChapterSavesTheConversationAsAPauseDoesAndShowsItOnceInTheNewLanguage) {
    EnterGameAtSettings();
    // Both lines and the choice are shown; the choice is the current node.
    ChatViewUIController* chat = ChatViewUIController::Instance.Get();
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(GameData::Data_ID(), 10000107);
    ASSERT_EQ(chat->chatData.back().ID, 10000107);
    PickLanguage(2);

    // At once: the old texts are released, the choice and the running game are saved,
    // and the scene holds still behind the fade.
    EXPECT_EQ(Table::Multilingual_Eng.Count(), 0u);
    EXPECT_EQ(UserData::LanguageSetting(), Language::Kor);
    EXPECT_FALSE(Scene().bSaveGameData);
    EXPECT_TRUE(Fading());
    GameData::LoadData_GameData();
    EXPECT_EQ(GameData::Data_ID(), 10000107);
    std::vector<std::int32_t> saved;
    for (const auto& line : GameData::LoadData_ChatData(0)) {
        if (!line.ISNAMENODE) saved.push_back(line.ID);
    }
    // The choice is left out: the resumed story shows it again as it reaches it.
    EXPECT_EQ(saved, (std::vector<std::int32_t>{10000105, 10000106}));

    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    EXPECT_EQ(LanguageManager::Instance->GetLanguage(), Language::Kor);
    EXPECT_EQ(SuperManager::Instance->GlobalFont, LanguageFont(Language::Kor));
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    StepUntilGameSceneSetUp();
    harness.StepSeconds(6);

    chat = ChatViewUIController::Instance.Get();
    ASSERT_NE(chat, nullptr);
    std::vector<std::int32_t> shown;
    for (const auto& line : chat->chatData) {
        if (!line.ISNAMENODE) shown.push_back(line.ID);
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{10000105, 10000106, 10000107}));
    std::vector<engine::Text*> labels;
    chat->GetGameObject().GetComponentsInChildren(labels);
    std::vector<std::string> texts;
    for (engine::Text* label : labels) texts.push_back(label->GetText());
    for (const char* korean : {"깨어 있어?", "종이 또 울렸어.", "여기 있어", "누구세요?", "미렐"}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), korean), 1) << korean;
    }
    for (const char* english : {"Are you awake?", "The bell rang again.", "I'm here", "Who is this?", "Mirel"}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), english), 0) << english;
    }
    Shot("settings-after-language-change");
}

TEST_F(SettingViewTest, AChangeInTheLobbySavesNoGameAndComesBackInTheNewLanguage) {
    ServeTexts();
    Start();
    RunUntilTouchable();
    DayTables();
    EnterLobby();
    SettingViewUIController& view = View();
    view.ShowWindow();
    harness.StepSeconds(0.5);
    ASSERT_TRUE(harness.Click("LobbyScene/UICanvas/UICanvas_Setting/Window/Panel/Viewport/Content/Language/Dropdown"));
    std::vector<engine::Toggle*> items = Languages().Items();
    ASSERT_EQ(items.size(), 12u);
    harness.ClickAt(engine::RectTransform::Of(items[2]->GetGameObject())->WorldRect().Center());
    harness.Step();
    EXPECT_EQ(UserData::LanguageSetting(), Language::Kor);
    EXPECT_EQ(Table::Multilingual_Eng.Count(), 0u);
    EXPECT_FALSE(GameData::CheckChatDataFileExistsFromSave(0));
    RunUntilTouchable();
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "터치해서 계속");
}

TEST_F(SettingViewTest, TheLobbyWindowOpensClosesByItsButtonOrTheBackKeyAndLeavesNoStaleHandler) {
    ServeTexts();
    Start();
    RunUntilTouchable();
    DayTables();
    EnterLobby();
    SettingViewUIController& view = View();
    engine::RectTransform& rect = *engine::RectTransform::Of(view.GetGameObject());
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.Text_TopPanelText->GetText(), "Settings");

    view.ShowWindow();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    harness.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(rect.LocalScale().X, 1);
    harness.PressBack();
    harness.StepSeconds(0.35);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(rect.LocalScale().X, 0);

    view.ShowWindow();
    harness.StepSeconds(0.35);
    ASSERT_TRUE(harness.Click("LobbyScene/UICanvas/UICanvas_Setting/Window/Close"));
    harness.StepSeconds(0.35);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.CloseUI());
    // The window's handler is stale: the back key goes on to the quit confirmation.
    harness.PressBack();
    harness.Step();
    EXPECT_NE(harness.Find("LobbyScene/UICanvas/UIPopupMessage_TwoButton"), nullptr);
}

TEST_F(SettingViewTest, TheCreditsButtonOpensTheScenesCreditsOverTheSettings) {
    ServeTexts();
    Start();
    RunUntilTouchable();
    DayTables();
    EnterLobby();
    View().ShowWindow();
    harness.StepSeconds(0.5);
    ASSERT_NE(CreditViewUIController::Instance, nullptr);
    EXPECT_FALSE(CreditViewUIController::Instance->GetGameObject().ActiveSelf());
    ASSERT_TRUE(harness.Click("LobbyScene/UICanvas/UICanvas_Setting/Window/Panel/Viewport/Content/Credit"));
    harness.StepSeconds(0.5);
    EXPECT_TRUE(CreditViewUIController::Instance->GetGameObject().ActiveSelf());
    // The back key closes the credits first, then the settings.
    harness.PressBack();
    harness.StepSeconds(0.5);
    EXPECT_FALSE(CreditViewUIController::Instance->GetGameObject().ActiveSelf());
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace quorvel::testing
