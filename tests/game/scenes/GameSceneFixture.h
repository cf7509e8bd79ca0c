#pragma once
// The game scene as the player reaches it: the real start-up and scene templates on the
// virtual clock, with every tab viewport replaced by a recording one and a chat engine
// link that records what the scene asks of it.

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "game/progress_views/FollowerViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "tests/game/scenes/ShellFixture.h"

namespace quorvel::testing {

// What the tabs and the chat link were asked, in order: "enable 2", "disable 1", "start".
inline std::vector<std::string> SceneEvents;

// A tab viewport that records its focus calls under its tab number.
template <class Base, int Tab>
class RecordingTab : public Base {
public:
    void Setup() override {
        Base::Setup();
        if (Tab == 1) {
            if (GameSceneUIController* scene = GameSceneUIController::Instance.Get()) {
                scene->ChatLink.StartConversation = [] { SceneEvents.push_back("start"); };
                scene->ChatLink.GetChatData = [] {
                    return std::vector<GameChatData::Data>{{10000101, true}, {10000101, false}};
                };
            }
        }
    }
    void OnComponentEnable() override {
        SceneEvents.push_back("enable " + std::to_string(Tab));
        Base::OnComponentEnable();
    }
    void OnComponentDisable() override {
        SceneEvents.push_back("disable " + std::to_string(Tab));
        Base::OnComponentDisable();
    }
};

class GameSceneTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SceneEvents.clear();
        engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
        r.Register<RecordingTab<UITabViewUIController, 1>>("UITabViewUIController");
        // The chat tab records like the others; the story engine has its own tests.
        r.Register<RecordingTab<UITabViewUIController, 1>>("ChatViewUIController");
        r.Register<RecordingTab<TimelineViewUIController, 2>>("TimelineViewUIController");
        r.Register<RecordingTab<FollowerViewUIController, 3>>("FollowerViewUIController");
        r.Register<RecordingTab<SettingViewUIController, 4>>("SettingViewUIController");
    }
    void TearDown() override {
        RegisterShellComponents();
        ShellTest::TearDown();
    }

    // The English texts the scenes show, by id.
    static const std::map<std::int32_t, std::string>& Texts() {
        static const std::map<std::int32_t, std::string> texts{
            {1, "Tap to continue"}, {3, "Chapter {0}"}, {4, "Prologue"}, {5, "Timeline"}, {6, "Followers"}, {9, "Back to the game"},
            {10, "Quit to the lobby"}, {13, "Settings"}, {31, "Quit the game?"}, {32, "Quit"}, {33, "Stay"},
            {500, "The Last Ferry"}, {501, "Fog comes in over Harrow Reach, and a message arrives from someone you have never met."},
            {530, "The Bell Under the Sea"}, {531, "Something rings below the water."},
            {706, "Day 3"}, {707, "The tower answers at low tide."}};
        return texts;
    }
    static std::string T(std::int32_t id) { return Texts().at(id); }
    // Serves the English text table; Start() then loads it.
    void EnglishTexts() {
        testing_support::TableBytes bytes;
        for (const auto& [id, text] : Texts()) bytes.TextRecord(id, text);
        source.Files["/data/Multilingual_Eng.bytes"] = bytes;
    }
    // Writes a screenshot when QUORVEL_SCREENSHOT_DIR names a folder.
    void Shot(const std::string& name) {
        if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) harness.Screenshot(std::string(shots) + "/" + name + ".png");
    }

    // The day records the prologue and the lobby read, for days 0 to 3.
    static void DayTables() {
        for (std::int32_t day = 0; day <= 3; ++day) {
            Prologue prologue;
            prologue.Num = day;
            prologue.Image = 601 + day % 2;
            prologue.BGM = day == 0 ? "bgm_01.low_tide" : "bgm_02.causeway_morning";
            Table::Prologue.TryAdd(day, std::move(prologue));
            LobbyDialog dialog;
            dialog.Num = day;
            dialog.Title = 700 + day * 2;
            dialog.Subtitle = 701 + day * 2;
            Table::LobbyDialog.TryAdd(day, std::move(dialog));
        }
        for (std::int32_t id : {601, 602}) {
            SourceList source;
            source.Num = id;
            source.Image = id == 601 ? "Prologue/prologue_low_tide" : "Prologue/prologue_causeway";
            Table::SourceList.TryAdd(id, std::move(source));
        }
    }

    // From a fresh start to the frame in which the game scene root was set up.
    void EnterFrom(std::int32_t saved) {
        EnglishTexts();
        Start();
        RunUntilTouchable();
        DayTables();
        ASSERT_TRUE(GameData::Data_ID_Save(saved));
        ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
        StepUntilGameSceneSetUp();
    }
    // Steps until the game scene root has run its Setup (its back-key stack exists).
    void StepUntilGameSceneSetUp(int limit = 1000) {
        for (int i = 0; i < limit && !(GameSceneUIController::Instance && GameSceneUIController::Instance->OnESCActionStack); ++i) {
            harness.Step();
        }
        ASSERT_TRUE(GameSceneUIController::Instance && GameSceneUIController::Instance->OnESCActionStack);
    }
    // Into a game in progress, with the fade-in over and the conversation started.
    void EnterRunningGame() {
        EnterFrom(10000105);
        harness.StepSeconds(1.1);
        SceneEvents.clear();
    }
    GameSceneUIController& Scene() const { return *GameSceneUIController::Instance; }
    float X(const char* viewport) const {
        engine::GameObject* object = harness.Find(std::string("GameScene/SafeArea/Viewports/") + viewport);
        return object ? engine::RectTransform::Of(*object)->AnchoredPosition().X : -99999.f;
    }
    std::string Title() const { return harness.Find("GameScene/SafeArea/TopPanel/Title")->GetComponent<engine::Text>()->GetText(); }
};

}  // namespace quorvel::testing
