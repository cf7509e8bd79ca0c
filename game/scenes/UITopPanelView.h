#pragma once
// The game scene's title bar: the title of the shown tab and the in-game menu button.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UIStackView.h"

namespace quorvel {

class UITopPanelView : public UIStackView {
public:
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Button> Button_OpenMenu;

    // Becomes the scene root's setTopPanelText, shows the day title (text 2 with the
    // day in {0}) in the global font, and lets the menu button open the in-game menu.
    void Setup();
    // Sets the title label's text.
    void SetTitleText(const std::string& TitleText);
};

}  // namespace quorvel
