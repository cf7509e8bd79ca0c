#pragma once
// The lobby's panel of four buttons under the title: history, achievements, the
// timeline map and the settings. It waits 300 units below its resting place with its
// buttons invisible until the lobby plays ANIM_MOVEIN in its opening sequence. The
// views are looked up when a button is pressed, so they may be made after Setup.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/UIStackView.h"

namespace quorvel {

class UIElement_Button;

class UIButtonView : public UIStackView {
public:
    // The labels of the four buttons, in panel order.
    static constexpr std::array<std::int32_t, 4> LabelTexts{11, 12, 5, 13};
    // How far below its resting place the panel waits.
    static constexpr float StartY = -300;

    // The move-in sequence, built by Setup and played by the lobby.
    engine::Sequence ANIM_MOVEIN;

    // Wires the first four UIElement_Buttons below the panel (in hierarchy order): each
    // plays the click sound, then opens the history window (buttons 1 and 2, which pass
    // themselves; the list follows the button's object name), the timeline window or
    // the settings window. Labels them, puts the panel at (0, -300) and builds
    // ANIM_MOVEIN: the panel rises to 0 over 0.5 s while each button fades in from
    // transparent. Returns itself.
    UIButtonView* Setup();

    const std::vector<engine::Ref<UIElement_Button>>& Buttons() const { return buttons_; }

private:
    std::vector<engine::Ref<UIElement_Button>> buttons_;
};

}  // namespace quorvel
