// "banner" and "popup": over the screens they belong to, a reliability banner over the
// conversation of chapter 1, and the quit question the back key asks in the lobby.

#include "engine/input/Input.h"
#include "game/core/NotificationController.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"
#include "game/widgets/UIPopupMessage.h"

namespace quorvel {
namespace {

// Seconds after the scene's set-up: its fade-in and move-in are over.
constexpr double kAtRest = 2.0;

void ShowBanner(engine::Engine&) {
    if (NotificationController* banner = NotificationController::Instance.Get()) {
        banner->Append(eNotificationType::STATCHANGED, 3, 5);
    }
}

void PressBack(engine::Engine& engine) { engine::Input::Of(engine).QueueKey(engine::Key::Back, true); }
void ReleaseBack(engine::Engine& engine) { engine::Input::Of(engine).QueueKey(engine::Key::Back, false); }

}  // namespace

std::optional<ShowcaseScript> OverlayShowcase(std::string_view name) {
    ShowcaseScript script;
    if (name == "banner") {
        script.Seed = [] { GameData::Data_ID_Save(kShowcaseChapterOneNode); };
        script.Steps = {{kAtRest, ShowBanner}};
    } else if (name == "popup") {
        RegisterPopupComponents();
        script.Scene = ShowcaseScene::Lobby;
        script.Seed = [] { GameData::Data_ID_Save(kShowcaseLobbyNode); };
        script.Steps = {{kAtRest, PressBack}, {kAtRest + 0.1, ReleaseBack}};
    } else {
        return std::nullopt;
    }
    return script;
}

}  // namespace quorvel
