/*
 * Checks how analytics events and push registration behave around an availability check that
 * finishes separately from Setup. A test creates a controller, calls Setup, waits for the check
 * and then inspects the push client, the log and the event file. The controller's instance and
 * clients are static, so the fixture replaces them before and after each test. Events go through
 * static calls that work with or without a controller.
 */
#include "game/core/PluginController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::LogLevel;

class PluginControllerTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the engine goes before the clients and the folder
    // it writes to.
    storage_testing::TempFolder folder;
    std::shared_ptr<engine::AnalyticsClient> analytics = std::make_shared<engine::AnalyticsClient>();
    std::shared_ptr<engine::PushClient> push = std::make_shared<engine::PushClient>();
    engine::Engine engine;

    void SetUp() override {
        PluginController::Instance = nullptr;
        PluginController::UseClients(analytics, push);
        // Has to be set before Setup or any event, so that the check and the event file use the
        // temporary folder.
        engine.Folders().State = (folder / "state").string();
    }
    void TearDown() override {
        PluginController::Instance = nullptr;
        // Fresh clients take the place of this test's, so its subscriptions and events do not
        // reach a later test.
        PluginController::UseClients(std::make_shared<engine::AnalyticsClient>(), std::make_shared<engine::PushClient>());
    }

    PluginController& MakeController(const char* name) {
        return engine.CreateObject(name).AddComponent<PluginController>();
    }

    // Blocks until the check has finished; results read earlier would depend on timing. Waiting
    // needs a valid check, so Setup must have been called first. A failed assertion here leaves
    // only this helper, and the test goes on.
    static void WaitForCheck() {
        auto check = PluginController::DependencyCheck();
        ASSERT_TRUE(check.valid());
        check.wait();
    }

    // Returns the events in the order they were written. A missing file gives an empty list, and a
    // line that is not JSON throws and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::ifstream in(folder / "state" / "analytics-events.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(PluginControllerTest, TheFirstControllerRegistersWithPushOnceTheCheckSucceeds) {
    Debug::Capture log;
    PluginController& controller = MakeController("Analytics");
    controller.Setup();
    WaitForCheck();
    EXPECT_EQ(PluginController::Instance.Get(), &controller);
    EXPECT_TRUE(controller.GetGameObject().SurvivesSceneLoad());
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Analytics is available"));
    // The subscriptions and the permission request come after the successful check, not from Setup
    // itself.
    EXPECT_EQ(push->TokenSubscriberCount(), 1u);
    EXPECT_EQ(push->MessageSubscriberCount(), 1u);
    EXPECT_TRUE(push->PermissionRequested());

    // A second controller in a later scene removes itself and subscribes nothing more.
    PluginController& second = MakeController("Analytics (later scene)");
    second.Setup();
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(PluginController::Instance.Get(), &controller);
    // Setting up the live controller again must not subscribe it twice, or every message would be
    // handled twice.
    controller.Setup();
    WaitForCheck();
    EXPECT_EQ(push->TokenSubscriberCount(), 1u);
}

TEST_F(PluginControllerTest, EachEventIsOneJsonLineInTheStateFolder) {
    // Sent before a controller exists. It must still become the first line of the file, which
    // makes six lines with the five events below.
    PluginController::LogEvent_OnUnlockRoute(1010);
    MakeController("Analytics").Setup();
    WaitForCheck();
    PluginController::LogEvent_ChapterEnd(2);
    PluginController::LogEvent_ScenarioEnd(1);
    PluginController::LogEvent_GameOver(7);
    PluginController::LogEvent_GoToCheckpoint(1101);
    PluginController::LogEvent_OnUnlockRoute(1010);

    struct Expected {
        const char* Event;
        const char* Parameter;
        int Value;
    };
    // Listed in sending order, and the names are compared letter for letter. Scenario end and game
    // over report under the chapter parameter too.
    const Expected expected[] = {
        {"Event_OnUnlockRoute", "Parameter_RouteID", 1010}, {"Event_ChapterEnd", "Parameter_ChapterID", 2},
        {"Event_ScenarioEnd", "Parameter_ChapterID", 1},    {"Event_GameOver", "Parameter_ChapterID", 7},
        {"Event_GoToCheckpoint", "Parameter_ChekcpointID", 1101}, {"Event_OnUnlockRoute", "Parameter_RouteID", 1010},
    };
    auto lines = Lines();
    // Must stop on a wrong count, because the loop indexes the expected rows by line number.
    ASSERT_EQ(lines.size(), std::size(expected)) << "an event from before the set-up is written too";
    auto events = analytics->Events();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], expected[i].Event) << i;
        EXPECT_EQ(lines[i]["parameter"], expected[i].Parameter) << i;
        EXPECT_EQ(lines[i]["value"], expected[i].Value) << i;
        // The written time has to be the one kept in memory, not a second reading of the clock.
        EXPECT_EQ(lines[i]["time"], events[i].Time) << i;
        EXPECT_EQ(events[i].Name, expected[i].Event) << i;
    }
}

TEST_F(PluginControllerTest, AFailedCheckLeavesEventsWorkingAndSubscribesNothing) {
    // A plain file takes the name of the state folder, so the folder cannot be created and the
    // check fails. It must be there before Setup starts the check.
    storage_testing::WriteText(folder / "state", "a file where the folder should be");
    Debug::Capture log;
    MakeController("Analytics").Setup();
    WaitForCheck();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Analytics is not available: StorageUnavailable"));
    // After a failed check the player is not asked for permission and nothing is subscribed.
    EXPECT_EQ(push->TokenSubscriberCount(), 0u);
    EXPECT_FALSE(push->PermissionRequested());

    PluginController::LogEvent_GameOver(3);
    // The event cannot be written, but it is still recorded in memory and a warning says so.
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].Value, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "events stay in memory"));
}

}  // namespace
}  // namespace quorvel
