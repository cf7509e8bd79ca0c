#pragma once
// The game scene's row of four tab buttons: chat, timeline, followers, settings.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/UIStackView.h"
#include "game/scenes/eSelectedViewportType.h"

namespace quorvel {

class UITabBarView : public UIStackView {
public:
    engine::Ref<engine::Button> Button_ShowChatView;
    engine::Ref<engine::Button> Button_ShowTimelineView;
    engine::Ref<engine::Button> Button_ShowFollowerView;
    engine::Ref<engine::Button> Button_ShowSettingView;

    // Each button highlights its own tab, then asks the scene root to show its viewport;
    // the chat tab starts highlighted.
    void Setup();
    // Every tab button becomes pressable except the current one's.
    void HighlightCurrentViewTargetButton(eSelectedViewportType currentSelected);

private:
    engine::Button* ButtonOf(eSelectedViewportType type) const;
};

}  // namespace quorvel
