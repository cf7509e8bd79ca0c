#pragma once
// Connects the game to its two platform services: the analytics client, to which the
// story reports five events, and the push-messaging client, with which the game
// registers but whose messages it ignores. One controller lives for the whole run.

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"

namespace quorvel {

class PluginController : public engine::Component {
public:
    // The one live controller; empty before the first Setup and after it is destroyed.
    static inline engine::Ref<PluginController> Instance;

    // The clients every controller and event operation use. By default a local
    // analytics client that keeps events in memory until a state folder is set (Setup
    // sets the engine's), and a push client that delivers nothing.
    static engine::AnalyticsClient& Analytics();
    static engine::PushClient& Push();
    // Replaces both clients (tests); the push handlers may then be subscribed again.
    static void UseClients(std::shared_ptr<engine::AnalyticsClient> analytics, std::shared_ptr<engine::PushClient> push);
    // The dependency check started by the live controller's Setup; ready once it has
    // completed (an invalid future before any Setup).
    static std::shared_future<void> DependencyCheck();

    // The first controller becomes Instance, survives scene loads and starts the
    // dependency check; a later one destroys its own object.
    void Setup();

    // "Event_ChapterEnd", "Parameter_ChapterID" = the Dream record shown.
    static void LogEvent_ChapterEnd(std::int32_t id);
    // "Event_ScenarioEnd", "Parameter_ChapterID" = the End record shown.
    static void LogEvent_ScenarioEnd(std::int32_t id);
    // "Event_GameOver", "Parameter_ChapterID" = the Death record shown.
    static void LogEvent_GameOver(std::int32_t id);
    // "Event_GoToCheckpoint", "Parameter_ChekcpointID" = the Checkpoint record restored.
    static void LogEvent_GoToCheckpoint(std::int32_t id);
    // "Event_OnUnlockRoute", "Parameter_RouteID" = the route id.
    static void LogEvent_OnUnlockRoute(std::int32_t id);

    // Push handlers: a new registration token, an incoming message. Both do nothing.
    static void OnTokenReceived(const void* sender, const std::string& token);
    static void OnMessageReceived(const void* sender, const engine::PushMessage& e);
};

}  // namespace quorvel
