/*
 * Fills and shows the two story popups, the monologue card and the animation. Setup must run
 * first: it publishes the popup as Instance and leaves it hidden, after which ShowContent fills it
 * from a node and activates its object.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "game/story/AnimationPopupUIController.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/MonologPopupUIController.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {

void MonologPopupUIController::Setup() {
    Instance = this;
    if (IsShown()) GetGameObject().SetActive(false);
    GetGameObject().SetAsLastSibling();
    ApplyGlobalFont(Text_Content.Get());
    if (Button_Skip) {
        // The listener keeps this copy instead of reading Instance at the tap, so a later chat
        // view is reached only after Setup runs again.
        engine::Ref<ChatViewUIController> chat = ChatViewUIController::Instance;
        Button_Skip->OnClick.RemoveAllListeners();
        Button_Skip->OnClick.AddListener([chat] {
            if (chat) chat->Skip();
        });
    }
}

void MonologPopupUIController::ShowContent(std::int32_t ID) {
    if (Image_Thumbnail) Image_Thumbnail->SetSprite(engine::LoadSprite("Thumbnail/" + Table::ChatData[ID].Thumbnail));
    if (engine::Text* label = Text_Content.Get()) {
        label->SetText(StoryText(ID));
        if (engine::RectTransform* rect = engine::RectTransform::Of(label->GetGameObject())) {
            // The width has to be in place before PreferredHeight is read, since wrapping depends
            // on it; the height of 0 is replaced at once.
            rect->SetSize({700, 0});
            rect->SetSize({700, label->PreferredHeight()});
        }
    }
    if (RectTransform) RectTransform->SetSize({820, 820});
    GetGameObject().SetActive(true);
}

bool MonologPopupUIController::IsShown() const { return GetGameObject().ActiveSelf(); }

void AnimationPopupUIController::Setup() {
    Instance = this;
    if (IsShown()) GetGameObject().SetActive(false);
    GetGameObject().SetAsLastSibling();
}

void AnimationPopupUIController::ShowContent(std::int32_t ID) {
    // Activated before the trigger is set, so the animator gets it while the popup is already
    // showing.
    GetGameObject().SetActive(true);
    if (Animator) Animator->SetTrigger(StoryText(ID));
}

bool AnimationPopupUIController::IsShown() const { return GetGameObject().ActiveSelf(); }

}  // namespace quorvel
