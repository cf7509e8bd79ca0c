#include "game/core/PluginController.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/state/GameData.h"

namespace quorvel {
namespace {

struct Services {
    std::shared_ptr<engine::AnalyticsClient> Analytics = std::make_shared<engine::AnalyticsClient>();
    std::shared_ptr<engine::PushClient> Push = std::make_shared<engine::PushClient>();
    // Whether the push handlers were subscribed to Push; set by the check's thread.
    std::shared_ptr<std::atomic<bool>> Subscribed = std::make_shared<std::atomic<bool>>(false);
    std::shared_future<void> Check;
};

Services& Current() {
    static Services services;
    return services;
}

// Route unlocks reach analytics from the program's start on: the state layer reports them
// through its hook, a plain pointer (never reset by a later initialiser), set before main.
[[maybe_unused]] const bool kReportsRouteUnlocks = (GameData::ReportRouteUnlock = &PluginController::LogEvent_OnUnlockRoute, true);

}  // namespace

engine::AnalyticsClient& PluginController::Analytics() { return *Current().Analytics; }

engine::PushClient& PluginController::Push() { return *Current().Push; }

void PluginController::UseClients(std::shared_ptr<engine::AnalyticsClient> analytics,
                                  std::shared_ptr<engine::PushClient> push) {
    Services& services = Current();
    services.Analytics = std::move(analytics);
    services.Push = std::move(push);
    services.Subscribed = std::make_shared<std::atomic<bool>>(false);
    services.Check = {};
}

std::shared_future<void> PluginController::DependencyCheck() { return Current().Check; }

void PluginController::Setup() {
    if (Instance && Instance.Get() != this) {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    if (Instance) return;
    Instance = this;
    GetGameObject().SetSurvivesSceneLoad(true);

    Services& services = Current();
    const std::string& state = GetEngine().Folders().State;
    if (!services.Analytics->HasFolder() && !state.empty()) services.Analytics->SetFolder(state);
    // The continuation may run on the check's thread: it holds its own references to
    // the push client and the flag, and touches nothing else but the log.
    auto push = services.Push;
    auto subscribed = services.Subscribed;
    services.Check = services.Analytics->CheckAndFixDependenciesAsync([push, subscribed](engine::AnalyticsStatus status) {
        if (status != engine::AnalyticsStatus::Available) {
            engine::Debug::LogError(engine::Str("Analytics is not available: ", engine::AnalyticsStatusName(status)));
            return;
        }
        engine::Debug::Log("Analytics is available");
        if (!subscribed->exchange(true)) {
            push->SubscribeTokenReceived(&PluginController::OnTokenReceived);
            push->SubscribeMessageReceived(&PluginController::OnMessageReceived);
        }
        push->RequestPermission();
    });
}

void PluginController::LogEvent_ChapterEnd(std::int32_t id) {
    Analytics().LogEvent("Event_ChapterEnd", "Parameter_ChapterID", id);
}

void PluginController::LogEvent_ScenarioEnd(std::int32_t id) {
    Analytics().LogEvent("Event_ScenarioEnd", "Parameter_ChapterID", id);
}

void PluginController::LogEvent_GameOver(std::int32_t id) {
    Analytics().LogEvent("Event_GameOver", "Parameter_ChapterID", id);
}

void PluginController::LogEvent_GoToCheckpoint(std::int32_t id) {
    Analytics().LogEvent("Event_GoToCheckpoint", "Parameter_ChekcpointID", id);
}

void PluginController::LogEvent_OnUnlockRoute(std::int32_t id) {
    Analytics().LogEvent("Event_OnUnlockRoute", "Parameter_RouteID", id);
}

void PluginController::OnTokenReceived(const void*, const std::string&) {}

void PluginController::OnMessageReceived(const void*, const engine::PushMessage&) {}

}  // namespace quorvel
