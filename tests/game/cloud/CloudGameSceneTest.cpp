// The cloud buttons in the game scene's settings tab: the focus, the busy popup, and the
// running game written to the save files before they are packed.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/SaveStore.h"
#include "game/cloud/CloudSaveController.h"
#include "game/cloud/UISaveButtonView.h"
#include "game/cloud/UserGameData.h"
#include "game/widgets/UISingleButtonMessage.h"
#include "game/widgets/UITwoButtonMessage.h"
#include "tests/game/cloud/CloudTestServers.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel::testing {
namespace {

class CloudInGameTest : public GameSceneTest {
protected:
    // Answers each request with result code 0, so an upload ends as a success, and keeps the
    // bodies for the tests to read.
    ScriptedServer server{[](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ResultCode":0})", "application/json");
    }};
    std::vector<CloudSaveController::Outcome> outcomes;

    void SetUp() override {
        GameSceneTest::SetUp();
        ApiConfig::Current() = ApiConfig::BuildDefaults();
        ApiConfig::Current().URL = server.Url();
        // The observer is static and captures this fixture, so TearDown clears it before the
        // fixture is gone.
        CloudSaveController::Observer = [this](const CloudSaveController::Outcome& o) { outcomes.push_back(o); };
    }
    void TearDown() override {
        CloudSaveController::Observer = {};
        ApiConfig::Current() = ApiConfig::BuildDefaults();
        GameSceneTest::TearDown();
    }
    template <class T>
    std::vector<T*> Popups() {
        std::vector<T*> found;
        Scene().RectTransform_UICanvas->GetGameObject().GetComponentsInChildren(found);
        // The search also returns subclasses, and UISingleButtonMessage is a UIPopupMessage.
        // Comparing typeid keeps a result popup from being counted as the busy one, and popups
        // already destroyed are dropped.
        std::erase_if(found, [](T* p) { return typeid(*p) != typeid(T) || p->GetGameObject().IsDestroyed(); });
        return found;
    }
    bool Happened(const std::string& event) const {
        return std::find(SceneEvents.begin(), SceneEvents.end(), event) != SceneEvents.end();
    }
};

TEST_F(CloudInGameTest, SavingPacksTheRunningGameAndKeepsTheSceneUnfocusedUntilTheResultCloses) {
    EnterRunningGame();
    Scene().ShowSelectedView(eSelectedViewportType::SETTINTGVIEW);
    harness.StepSeconds(1);
    Scene().bSaveGameData = true;
    // Set in memory without a save, so the payload can hold 10000120 only if the click writes the
    // running game before packing it.
    GameData::Data_ID(10000120);  // reached in play, not yet saved
    // Events from entering the game and opening the tab are dropped, so Happened sees just what
    // the click causes.
    SceneEvents.clear();

    ASSERT_TRUE(harness.Click("GameScene/SafeArea/Viewports/SettingView/Panel/Viewport/Content/Cloud/Button_Save"));
    harness.Step();
    auto busy = Popups<UIPopupMessage>();
    ASSERT_EQ(busy.size(), 1u);
    EXPECT_EQ(busy[0]->Text_Main->GetText(), "Processing...");
    EXPECT_TRUE(Happened("disable 4"));
    ASSERT_TRUE(StepUntil(engine, [&] { return !outcomes.empty(); }));
    harness.Step();
    EXPECT_TRUE(Popups<UIPopupMessage>().empty());
    ASSERT_EQ(Popups<UISingleButtonMessage>().size(), 1u);
    // The exchange is over but its result popup is still open, so the focus must not have come
    // back yet.
    EXPECT_FALSE(Happened("enable 4"));

    // The payload carries the node reached in play and the running conversation.
    ASSERT_EQ(server.Bodies().size(), 1u);
    // The request is JSON whose GameData field is a string holding a second JSON document, hence
    // the two parses.
    const std::string payload = nlohmann::json::parse(server.Bodies()[0])["GameData"];
    UserGameData data = UserGameData::FromJson(payload).Data.value();
    testing_support::TempFolder copy;
    engine::SaveStore store(copy.String());
    // The target folder starts empty, so what is read below comes from the payload alone.
    ASSERT_TRUE(data.Restore(store));
    EXPECT_EQ(store.Load<std::int32_t>("Data_GameData.txt?tag=ID").Value(), 10000120);
    EXPECT_EQ(store.Load<std::vector<GameChatData::Data>>("Data_ChatData.txt?tag=0").Value().size(), 2u);

    Popups<UISingleButtonMessage>()[0]->Button_01->OnClick.Invoke();
    harness.Step();
    EXPECT_TRUE(Happened("enable 4"));
}

TEST_F(CloudInGameTest, CancellingTheLoadGivesTheFocusBack) {
    EnterRunningGame();
    Scene().ShowSelectedView(eSelectedViewportType::SETTINTGVIEW);
    harness.StepSeconds(1);
    SceneEvents.clear();
    ASSERT_TRUE(harness.Click("GameScene/SafeArea/Viewports/SettingView/Panel/Viewport/Content/Cloud/Button_Load"));
    harness.Step();
    EXPECT_TRUE(Happened("disable 4"));
    // The back key closes the confirmation before any request is made, which is why the server has
    // no body at the end.
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(Happened("enable 4"));
    EXPECT_TRUE(Popups<UITwoButtonMessage>().empty());
    EXPECT_TRUE(server.Bodies().empty());
}

}  // namespace
}  // namespace quorvel::testing
