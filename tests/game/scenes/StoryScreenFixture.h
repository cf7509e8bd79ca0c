/*
 * Builds a running game scene for each test and tears it down again. SetUp works in a fixed order:
 * base state, device, components, records and language, then the root, the banner and the scene. A
 * test then creates its screen with Make and reads the outcome through Kit, Scene, Music, Banner
 * and the opened list. Device, tables and language are global state, so TearDown resets the
 * language and the device before it hands over to the base.
 */
#pragma once
// The death, dream and ending screens over the real game scene on a 1080 × 1960
// headless screen: the application root from its template (transitions of 1 s), the
// notification banner, the screens' table records and English texts, a device whose
// opened URLs are recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/ScreenTransition.h"
#include "game/core/AppPlatform.h"
#include "game/core/NotificationController.h"
#include "game/core/RootUIController.h"
#include "game/core/SoundController.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/ShellComponents.h"
#include "game/scenes/StoryScreenComponents.h"
#include "game/tables/Table.h"
#include "tests/game/state/GameStateFixture.h"

namespace quorvel::testing {

class StoryScreenTest : public GameStateTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Declared before the engine reference, because members are initialised in order and the
    // reference is taken from this harness.
    engine::UiHarness ui{1080, 1960};
    engine::Engine& engine = ui.GetEngine();
    // Null until SetUp has made the root. The fixture only points to it and never deletes it.
    SuperManager* root = nullptr;
    std::vector<std::string> opened;

    void SetUp() override {
        GameStateTest::SetUp();
        AppPlatform::Current() = AppPlatform{};
        AppPlatform::Current().Device = {"Pixel Test", "phone", "Linux 6.1", "uid", "org.quorvel.test", "1.2.3"};
        // The handler captures this fixture, so it must not outlive the test; TearDown replaces
        // the whole platform object for that reason.
        AppPlatform::Current().OpenURLHandler = [this](const std::string& url) { opened.push_back(url); };
        // Both registrations come before the first Instantiate, since the templates below are
        // built from registered components.
        RegisterShellComponents();
        RegisterStoryScreenComponents();
        AddRecords();
        LanguageManager::Instance = LanguageManager::Create(Language::Eng);

        engine::GameObject* made = engine::Instantiate(engine, "Prefabs/SuperManager", nullptr);
        ASSERT_NE(made, nullptr);
        root = made->GetComponent<SuperManager>();
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(SuperManager::Instance.Get(), root);
        // The banner becomes a child of the root, and its Setup is called by hand here.
        engine::GameObject* banner =
            engine::Instantiate(engine, NotificationController::TemplatePath, &root->GetGameObject());
        ASSERT_NE(banner, nullptr);
        banner->GetComponent<NotificationController>()->Setup();

        engine::SceneManager& scenes = engine::SceneManager::Of(engine);
        scenes.SetScenes({"Scenes/Loading", "Scenes/Lobby", "Scenes/Game"});
        // The node is set in memory before the scene loads, so it is in place when the scene
        // root's Setup runs.
        GameData::Data_ID(10000105);
        // Index 2 is "Scenes/Game" in the list given to SetScenes.
        scenes.LoadScene(2);
        ASSERT_NE(ActiveSceneRoot(engine), nullptr);
        ActiveSceneRoot(engine)->Setup();
        // Three seconds outlast a one-second transition, so tests begin with a settled screen.
        ui.StepSeconds(3);
    }

    // The reverse of SetUp: the base goes last, as it came first.
    void TearDown() override {
        LanguageManager::Instance.reset();
        AppPlatform::Current() = AppPlatform{};
        GameStateTest::TearDown();
    }

    static void Text(std::int32_t id, const char* text) {
        Multilingual_Eng record;
        record.Num = id;
        record.Content = text;
        Table::Multilingual_Eng.TryAdd(id, std::move(record));
    }

    // The records point at each other by number. Death 3001 has subtitle 3501, which is the text
    // "You opened the door."; dream 4001 names picture 501, a SourceList row, while ending 5001
    // names its image directly. Texts 3001, 4001 and 5001 carry the same numbers as the records
    // themselves.
    static void AddRecords() {
        Death death;
        death.Num = 3001;
        death.Subtitle = 3501;
        death.ResetIndex = 10000100;
        Table::Death.TryAdd(3001, std::move(death));
        Dream dream;
        dream.Num = 4001;
        dream.Image = 501;
        dream.Subtitle = 4501;
        dream.ResetIndex = 20000100;
        Table::Dream.TryAdd(4001, std::move(dream));
        End end;
        end.Num = 5001;
        end.Image = "end_bell_tower";
        end.Subtitle = 5501;
        end.BGM = "bgm_07.ending";
        Table::End.TryAdd(5001, std::move(end));
        SourceList picture;
        picture.Num = 501;
        picture.Image = "Dream/dream_bell_under_sea";
        Table::SourceList.TryAdd(501, std::move(picture));
        // Kind 1 gets contents 11101 and 11199, kind 2 gets 11201 and 11299. Only the first of
        // each pair has a text below.
        for (std::int32_t kind : {1, 2}) {
            Notification row;
            row.Num = kind;
            row.Content = {11001 + kind * 100, 11099 + kind * 100};
            Table::Notification.TryAdd(kind, std::move(row));
        }
        const std::pair<std::int32_t, const char*> texts[] = {
            {1, "Tap to continue"}, {3001, "It Sounded Like Her"}, {3501, "You opened the door."},
            {4001, "A Bell Under the Sea"}, {4501, "You dream of a bell."}, {5001, "Who Rings the Bell"},
            {5501, "The fog has let go."}, {23, "Enjoying it?"}, {24, "Write a review"}, {25, "Not now"},
            {27, "Send feedback"}, {11101, "Death banner"}, {11201, "Ending banner"}};
        for (const auto& [id, text] : texts) Text(id, text);
        const std::pair<std::int32_t, const char*> lines[] = {
            {0, "QUORVEL"}, {1, "A story told in messages"}, {0, "Story"}, {1, "The writers"}, {0, "Code"},
            {1, "The engine team"}, {0, "Pictures"}, {1, "The studio"}, {0, "Thanks"}, {1, "Thank you for playing"}};
        // Credit keys run from 0 to 9 in list order, and Num always equals the key.
        std::int32_t key = 0;
        for (const auto& [type, content] : lines) {
            Credit line;
            line.Num = key;
            line.Type_Node = type;
            line.Content = content;
            Table::Credit.TryAdd(key, std::move(line));
            ++key;
        }
    }

    // Needs a loaded scene, because the scene root is dereferenced unchecked.
    engine::GameObject& SceneObject() { return ActiveSceneRoot(engine)->GetGameObject(); }
    // Makes a screen's template under the game scene and returns its component.
    template <class T>
    T* Make(const char* path) {
        // Null comes back both when the template cannot be made and when its top object has no T,
        // so callers check the result.
        engine::GameObject* made = engine::Instantiate(engine, path, &SceneObject());
        return made ? made->GetComponent<T>() : nullptr;
    }
    engine::ScreenTransition& Kit() { return *root->TransitionController.TransitionComponent; }
    int Scene() { return engine::SceneManager::Of(engine).ActiveSceneIndex(); }
    // Gives the name of the clip that is set, whether or not it is sounding, and an empty string
    // when any link of the chain is null.
    std::string Music() {
        SoundController* sound = SoundController::Instance.Get();
        return sound && sound->AudioSource_BGM && sound->AudioSource_BGM->Clip ? sound->AudioSource_BGM->Clip->Name()
                                                                                : std::string();
    }
    // Reads the banner's text even while the banner is hidden.
    std::string Banner() {
        NotificationController* banner = NotificationController::Instance.Get();
        return banner && banner->Text_Content ? banner->Text_Content->GetText() : std::string();
    }
};

}  // namespace quorvel::testing
