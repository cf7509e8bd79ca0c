// "banner" and "popup": a reliability banner or the checkpoint restart question over
// the loading screen.

#include <memory>

#include "game/core/NotificationController.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

// Text ids of the checkpoint restart question and its answers.
constexpr std::int32_t kQuestion = 17;
constexpr std::int32_t kYes = 18;
constexpr std::int32_t kNo = 19;

void ShowBanner(engine::Engine&) {
    if (NotificationController* banner = NotificationController::Instance.Get()) {
        banner->Append(eNotificationType::STATCHANGED, 3, 5);
    }
}

void OpenQuestion(engine::Engine& engine) {
    RootUIController* root = ActiveSceneRoot(engine);
    if (!root) return;
    auto text = [](std::int32_t id) { return LanguageManager::Instance->GetContent(id); };
    // Both answers just close the popup.
    auto close = std::make_shared<OnESCAction>();
    PopupAction answer = [close] {
        if (*close) (*close)();
    };
    UITwoButtonMessage* popup = OpenPopup<UITwoButtonMessage>(engine, &root->GetGameObject(),
                                                              {text(kQuestion), text(kYes), answer, text(kNo), answer});
    if (popup) {
        *close = MakePopupCloseHandler(*popup);
        if (root->OnESCActionStack) root->OnESCActionStack->push(*close);
    }
}

}  // namespace

std::optional<ShowcaseScript> OverlayShowcase(std::string_view name) {
    if (name != "banner" && name != "popup") return std::nullopt;
    RegisterPopupComponents();
    ShowcaseScript script;
    script.Scene = ShowcaseScene::Loading;
    script.Steps = {{0, name == "banner" ? ShowBanner : OpenQuestion}};
    return script;
}

}  // namespace quorvel
