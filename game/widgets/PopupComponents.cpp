/*
 * Connects the popup code to the rest of the game in one call. It fills three SuperManager hooks
 * with calls into SaveProblemNotice, then registers the button and popup types with their named
 * fields in the global component registry. The popup types form a chain in which each message with
 * buttons adds one button and its label to its base.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SuperManager.h"
#include "game/state/SaveLayout.h"
#include "game/widgets/SaveProblemNotice.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UIThreeButtonMessage.h"

namespace quorvel {

void RegisterPopupComponents() {
    SuperManager::ListenForSaveProblems = [] { SaveProblemNotice::Listen(); };
    SuperManager::AddSaveProblemNotice = [](engine::GameObject& root) {
        // Keeps a root to one notice however often the hook runs; two would both take messages
        // from the shared queue.
        if (!root.GetComponent<SaveProblemNotice>()) root.AddComponent<SaveProblemNotice>();
    };
    SuperManager::TellProgressReset = [] {
        // Naming the game data file lets this message replace a waiting one about the same file.
        SaveProblemNotice::Tell(SaveProblemNotice::ProgressResetText, SaveLayout::GameData);
    };
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<UIElement_Button>("UIElement_Button")
        .Base<engine::Button>()
        .Field("Text", &UIElement_Button::Text);
    registry.Register<UIPopupMessage>("UIPopupMessage")
        .Field("RectTransform_Background", &UIPopupMessage::RectTransform_Background)
        .Field("Text_Main", &UIPopupMessage::Text_Main);
    registry.Register<UISingleButtonMessage>("UISingleButtonMessage")
        .Base<UIPopupMessage>()
        .Field("Button_01", &UISingleButtonMessage::Button_01)
        .Field("Text_01", &UISingleButtonMessage::Text_01);
    registry.Register<UITwoButtonMessage>("UITwoButtonMessage")
        .Base<UISingleButtonMessage>()
        .Field("Button_02", &UITwoButtonMessage::Button_02)
        .Field("Text_02", &UITwoButtonMessage::Text_02);
    registry.Register<UIThreeButtonMessage>("UIThreeButtonMessage")
        .Base<UITwoButtonMessage>()
        .Field("Button_03", &UIThreeButtonMessage::Button_03)
        .Field("Text_03", &UIThreeButtonMessage::Text_03);
}

}  // namespace quorvel
