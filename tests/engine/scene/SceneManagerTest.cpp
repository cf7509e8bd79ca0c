/*
 * Checks that a scene load asked for at run time takes effect on a later frame, and that a bad
 * index changes nothing. The fixture loads scene 0 directly, then creates an App object marked to
 * survive scene loads. Its Loader component starts each load from a routine and records its
 * progress in Journal. The tests start that routine, step the harness one frame and compare
 * Journal with the objects then in the tree.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// Starts scene loads from a routine that outlives the scenes, as the application root does.
class Loader final : public Component {
public:
    std::vector<std::string> Journal;
    // Runs up to co_await inside StartRoutine, so "asked" is in Journal before any frame passes.
    // The root is read only after the wait, which is why it names the new scene.
    Routine LoadAndReport(int index) {
        SceneLoad load = SceneManager::Of(GetEngine()).LoadSceneAsync(index);
        Journal.push_back("asked");
        // Named first: the lambda owns a copy of the load (see WaitUntil).
        auto loaded = [load] { return load.IsDone(); };
        co_await WaitUntil{loaded};
        GameObject* root = SceneManager::Of(GetEngine()).ActiveSceneRoot();
        Journal.push_back("loaded " + (root ? root->GetName() : std::string("nothing")));
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        folder.Write("Scenes/Loading.json", R"({ "Name": "LoadingRoot" })");
        folder.Write("Scenes/Lobby.json", R"({ "Name": "LobbyRoot", "Children": [ { "Name": "Title" } ] })");
        scenes.SetScenes({"Scenes/Loading", "Scenes/Lobby"});
        scenes.LoadScene(0);
        GameObject& app = engine.CreateObject("App");
        // Without this the load would remove App, and with it the component whose routine is
        // waiting for the load.
        app.SetSurvivesSceneLoad(true);
        loader = &app.AddComponent<Loader>();
    }
    testing::ResourceFolder folder;
    UiHarness ui;
    // Members are initialised in declaration order, so ui must stay above the two references taken
    // from its engine.
    Engine& engine = ui.GetEngine();
    SceneManager& scenes = SceneManager::Of(engine);
    Loader* loader = nullptr;
};

TEST_F(SceneManagerTest, ALoadReplacesTheSceneOnALaterFrameKeepingSurvivors) {
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    // A Ref turns false once its object is destroyed; a raw pointer could not be tested after the
    // step.
    Ref<GameObject> loading = ui.Find("LoadingRoot");
    ASSERT_TRUE(loading);
    loader->StartRoutine(loader->LoadAndReport(1));
    EXPECT_EQ(loader->Journal, (std::vector<std::string>{"asked"}));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    ui.Step();
    EXPECT_FALSE(loading);
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    EXPECT_EQ(loader->Journal, (std::vector<std::string>{"asked", "loaded LobbyRoot"}));
    EXPECT_NE(ui.Find("LobbyRoot/Title"), nullptr);
    EXPECT_NE(ui.Find("App"), nullptr);
    // The survivor is not part of the active scene.
    EXPECT_EQ(scenes.FindInActiveScene<Loader>(), nullptr);
    EXPECT_EQ(scenes.FindInActiveScene<RectTransform>(), RectTransform::Of(*ui.Find("LobbyRoot")));
}

TEST_F(SceneManagerTest, AnUnknownBuildIndexIsLoggedAndLeavesTheScene) {
    Debug::Capture capture;
    // The fixture registers two scenes, indexes 0 and 1, so 7 names none.
    loader->StartRoutine(loader->LoadAndReport(7));
    ui.Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "build index 7"));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    EXPECT_NE(ui.Find("LoadingRoot"), nullptr);
}

}  // namespace
}  // namespace engine
