/*
 * Shows one banner or popup on request through a short-lived component. StartDevShowcase puts a
 * DevShowcaseRunner on an object of its own; its Update does nothing until the banner and the
 * texts exist, then acts once and destroys that object.
 */
#include "game/widgets/DevShowcase.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/NotificationController.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {

namespace {

// Text ids of the checkpoint restart question and its answers.
constexpr std::int32_t kQuestion = 17;
constexpr std::int32_t kYes = 18;
constexpr std::int32_t kNo = 19;

class DevShowcaseRunner final : public engine::Component {
public:
    DevShowcase What = DevShowcase::Banner;

    void Update() override {
        NotificationController* banner = NotificationController::Instance.Get();
        if (!banner || !LanguageManager::Instance) return;
        if (What == DevShowcase::Banner) {
            banner->Append(eNotificationType::STATCHANGED, 3, 5);
        } else {
            RootUIController* root = ActiveSceneRoot(GetEngine());
            // Without a scene root the object stays, so the next frame tries again.
            if (!root) return;
            auto text = [](std::int32_t id) { return LanguageManager::Instance->GetContent(id); };
            // Both answers just close the popup.
            auto close = std::make_shared<OnESCAction>();
            // The answers are needed before the popup exists and its close handler can only be
            // made afterwards, so both share a holder that is filled in below.
            PopupAction answer = [close] {
                if (*close) (*close)();
            };
            UITwoButtonMessage* popup = OpenPopup<UITwoButtonMessage>(
                GetEngine(), &root->GetGameObject(), {text(kQuestion), text(kYes), answer, text(kNo), answer});
            if (popup) {
                *close = MakePopupCloseHandler(*popup);
                // The back key gets the same handler as the two buttons.
                if (root->OnESCActionStack) root->OnESCActionStack->push(*close);
            }
        }
        // Also reached when the popup could not be opened, so there is no second attempt.
        GetEngine().Destroy(GetGameObject());
    }
};

}  // namespace

std::optional<DevShowcase> ParseDevShowcase(std::string_view name) {
    if (name == "banner") return DevShowcase::Banner;
    if (name == "popup") return DevShowcase::TwoButtonPopup;
    return std::nullopt;
}

void StartDevShowcase(engine::Engine& engine, DevShowcase what) {
    // Comes first so that the popup types are registered before Update opens one.
    RegisterPopupComponents();
    engine::GameObject& object = engine.CreateObject("DevShowcase");
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<DevShowcaseRunner>().What = what;
}

}  // namespace quorvel
