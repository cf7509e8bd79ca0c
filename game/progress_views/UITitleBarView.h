#pragma once
// A full-screen view's title bar: its title and the exit button.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UIStackView.h"

namespace quorvel {

class UITitleBarView : public UIStackView {
public:
    engine::Ref<engine::Button> Button_Exit;
    engine::Ref<engine::Text> Text_Title;

    // Shows the title.
    void Setup(const std::string& title) {
        if (Text_Title) Text_Title->SetText(title);
    }
};

}  // namespace quorvel
