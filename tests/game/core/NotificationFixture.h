/*
 * Builds a working notification banner for each test and gives the tests short ways to read it and
 * to move time. The base fixture prepares the game state first; the tables are then filled, the
 * language manager is created from them and the banner is instantiated, set up and seeded. Tests
 * append notifications, step the virtual clock and compare position, text and button state. The
 * tables and the language manager are shared globals, so they must be in place before the banner
 * builds its first content.
 */
#pragma once
// A notification banner made from its template on a 1080 × 1960 headless screen, with
// two characters, the four Notification rows and their English texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/NotificationController.h"
#include "game/localisation/LanguageManager.h"
#include "game/tables/Table.h"
#include "tests/game/state/GameStateFixture.h"

namespace quorvel::testing {

class NotificationTest : public GameStateTest {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kClosePath = "UICanvas_Notification/Notification/Card/Close";

    // Declared before the two pointers below, which borrow objects from this harness's engine and
    // must not be used once it is gone.
    engine::UiHarness ui{1080, 1960};
    engine::GameObject* application = nullptr;
    NotificationController* banner = nullptr;

    void SetUp() override {
        GameStateTest::SetUp();
        // The base set-up must have created characters 3 and 6, as the results of Find are used
        // without a null check. Name holds a text id and Thumbnail a picture id; both are resolved
        // through the tables filled below.
        Table::Characters.Find(3)->Name = 1003;
        Table::Characters.Find(3)->Thumbnail = 103;
        Table::Characters.Find(6)->Name = 1006;
        Table::Characters.Find(6)->Thumbnail = 106;
        AddPicture(103, "Thumbnail/mirel");
        AddPicture(106, "Thumbnail/quill");
        AddRow(0, {11001});
        // Five texts, so that the draw has a last one to leave out.
        AddRow(1, {11101, 11102, 11103, 11104, 11105});
        AddRow(2, {11201});
        AddRow(3, {11301});
        const std::pair<std::int32_t, const char*> texts[] = {
            {1003, "Mirel"},       {1006, "Quill"},        {11001, "Trust"},         {11101, "Death one"},
            {11102, "Death two"},  {11103, "Death three"}, {11104, "Death four"},    {11105, "Death spare"},
            {11201, "The end"},    {11301, "Achievement unlocked"}};
        for (const auto& [id, text] : texts) {
            Multilingual_Eng record;
            record.Num = id;
            record.Content = text;
            Table::Multilingual_Eng.TryAdd(id, std::move(record));
        }
        LanguageManager::Instance = LanguageManager::Create(Language::Eng);
        RegisterNotificationComponents();
        // Made under the application root's object, as the start-up does.
        application = &ui.GetEngine().CreateObject("Application");
        application->SetSurvivesSceneLoad(true);
        engine::GameObject* root = engine::Instantiate(ui.GetEngine(), NotificationController::TemplatePath, application);
        // A fatal failure inside SetUp makes the framework skip the test body, so the tests can
        // use banner without checking it.
        ASSERT_NE(root, nullptr);
        banner = root->GetComponent<NotificationController>();
        ASSERT_NE(banner, nullptr);
        banner->Setup();
        // Fixes the random choice of the death text, so that runs repeat.
        banner->SeedRandom(7);
    }

    void TearDown() override {
        // Drops the global before the base fixture clears its own state, so the next test starts
        // without this one's manager.
        LanguageManager::Instance.reset();
        GameStateTest::TearDown();
    }

    static void AddPicture(std::int32_t id, const char* path) {
        SourceList record;
        record.Num = id;
        record.Image = path;
        Table::SourceList.TryAdd(id, std::move(record));
    }
    // The row number is the notification kind: 0 for a reliability change, 1 for death, 2 for the
    // ending and 3 for an achievement. Content lists the ids of the texts to choose from.
    static void AddRow(std::int32_t row, std::vector<std::int32_t> content) {
        Notification record;
        record.Num = row;
        record.Content = std::move(content);
        Table::Notification.TryAdd(row, std::move(record));
    }

    engine::RectTransform& Rect() { return *banner->RectTransform_Notification; }
    float Y() { return Rect().AnchoredPosition().Y; }
    float Height() { return Rect().Size().Y; }
    bool Shown() { return Rect().GetGameObject().ActiveSelf(); }
    std::string Text() { return banner->Text_Content->GetText(); }
    bool CloseInteractable() { return banner->Button_Close->IsInteractable(); }
    // With QUORVEL_SCREENSHOT_DIR set, saves the screen there as name.
    void SaveShot(const std::string& name) {
        if (const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR")) ui.Screenshot(std::string(dir) + "/" + name);
    }
    double Now() { return ui.GetEngine().GetTime().Now; }
    // Steps whole frames until t seconds after start, so it can overshoot by nearly a frame. The
    // 1e-9 tolerance keeps a sum such as thirty frames of 1/60 from falling a hair short of 0.5
    // and costing one frame more. A time already past steps nothing.
    void StepUntil(double start, double t) {
        while (Now() - start < t - 1e-9) ui.Step(1, kFrame);
    }
};

}  // namespace quorvel::testing
