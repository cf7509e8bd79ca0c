/*
 * Connects the game scene's title bar: the title can be changed from outside through a callback
 * stored on the scene root, and the menu button opens the in-game menu.
 */
#include "game/scenes/UITopPanelView.h"

#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/MenuViewUIController.h"
#include "game/state/GameData.h"

namespace quorvel {

void UITopPanelView::Setup() {
    if (GameSceneUIController* scene = GameSceneUIController::Instance.Get()) {
        engine::Ref<UITopPanelView> self(this);
        // The callback stays on the scene root after Setup returns, so it holds a Ref and tests it
        // before touching the view.
        scene->setTopPanelText = [self](const std::string& text) {
            if (self) self->SetTitleText(text);
        };
    }
    if (SuperManager* root = SuperManager::Instance.Get(); root && root->GlobalFont && Text_Title) {
        Text_Title->SetFont(root->GlobalFont);
    }
    SetTitleText(GameSceneUIController::DayTitle());
    if (Button_OpenMenu) {
        // Clearing first keeps a repeated Setup from opening the menu twice per press.
        Button_OpenMenu->OnClick.RemoveAllListeners();
        Button_OpenMenu->OnClick.AddListener([] {
            if (MenuViewUIController* menu = MenuViewUIController::Instance.Get()) menu->ShowUI();
        });
    }
}

void UITopPanelView::SetTitleText(const std::string& TitleText) {
    if (Text_Title) Text_Title->SetText(TitleText);
}

}  // namespace quorvel
