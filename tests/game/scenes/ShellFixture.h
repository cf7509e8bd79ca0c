#pragma once
// The application shell on the virtual clock: the real scene templates on a headless
// 1080 × 1960 screen, table files served from memory, save and config folders in a
// temporary folder, and the device language chosen by each test.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/UiHarness.h"
#include "game/core/AppPlatform.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/scenes/ShellComponents.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"
#include "game/tables/TableLoad.h"
#include "tests/support/FakeDataSource.h"
#include "tests/support/TableBytes.h"
#include "tests/support/TempFolder.h"

namespace quorvel::testing {

class ShellTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    engine::UiHarness harness{1080, 1960};
    engine::Engine& engine = harness.GetEngine();
    testing_support::FakeDataSource& source = InstallSource();
    engine::Debug::Capture log;

    // Completes the fake source's due requests once a frame. (The engine's input hook
    // belongs to the user-interface layer here, so the source is pumped from Update.)
    class SourcePump : public engine::Component {
    public:
        testing_support::FakeDataSource* Source = nullptr;
        void Update() override { Source->Pump(); }
    };

    testing_support::FakeDataSource& InstallSource() {
        auto made = std::make_unique<testing_support::FakeDataSource>(engine);
        testing_support::FakeDataSource& result = *made;
        engine.SetDataSource(std::move(made));
        engine::GameObject& pump = engine.CreateObject("[SourcePump]");
        pump.SetSurvivesSceneLoad(true);
        pump.AddComponent<SourcePump>().Source = &result;
        return result;
    }

    void SetUp() override {
        Table::ClearAll();
        LanguageManager::Instance.reset();
        TableLoad::_data_path = "/data/";
        GameData::SetPersistentDataPath((folder.Path() / "save").string());
        UserData::SetPreferencesFolder((folder.Path() / "config").string());
        AppPlatform::Current() = AppPlatform{};
        RegisterShellComponents();
        engine::SceneManager::Of(engine).SetScenes({"Scenes/Loading", "Scenes/Lobby", "Scenes/Game"});
    }
    void TearDown() override {
        Table::ClearAll();
        LanguageManager::Instance.reset();
        TableLoad::_data_path.clear();
        AppPlatform::Current() = AppPlatform{};
    }

    // A text table for a language with text 1.
    void TextTable(const std::string& table, const std::string& prompt) {
        source.Files["/data/" + table + ".bytes"] = testing_support::TableBytes().TextRecord(1, prompt);
    }

    // Loads the loading scene, as the application's start does.
    void Start(const std::string& deviceLanguage = "en") {
        AppPlatform::Current().SystemLanguage = deviceLanguage;
        engine::SceneManager::Of(engine).LoadScene(0);
    }

    LoadingSceneUIController* Loading() const {
        return engine::SceneManager::Of(const_cast<engine::Engine&>(engine))
            .FindInActiveScene<LoadingSceneUIController>(engine::IncludeInactive::Yes);
    }
    bool Touchable() const {
        LoadingSceneUIController* loading = Loading();
        return loading && loading->UIElement_Button && loading->UIElement_Button->IsInteractable();
    }
    // Steps frames until the loading screen accepts its touch; the frames it took.
    int RunUntilTouchable(int limit = 2000) {
        int frames = 0;
        while (!Touchable() && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
    // From the ready loading screen into the lobby (a saved later chapter start), where
    // the restarts through the loading screen begin.
    void EnterLobby() {
        ASSERT_TRUE(GameData::Data_ID_Save(20000100));
        ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
        harness.StepSeconds(4);
        ASSERT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);
    }
    // Live application roots in the engine.
    int RootCount() const {
        int count = 0;
        for (std::size_t i = 0; i < engine.RootCount(); ++i) {
            std::vector<SuperManager*> found;
            engine.GetRoot(i).GetComponentsInChildren(found, engine::IncludeInactive::Yes);
            count += static_cast<int>(found.size());
        }
        return count;
    }
};

}  // namespace quorvel::testing
