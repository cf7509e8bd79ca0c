#pragma once
// The lobby's title piece: the current day's title and subtitle, a decorative guide
// line, and the start button that enters the game scene. It slides in with the lobby.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIStackView.h"
#include "game/widgets/UIElement_Button.h"

namespace quorvel {

class UITitleStackView : public UIStackView {
public:
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::RectTransform> RectTransform_GuideLine;
    engine::Ref<engine::Text> Text_Subtitle;
    engine::Ref<UIElement_Button> Button_Start;
    // The move-in sequence, built by Setup and started by the lobby root.
    engine::Sequence ANIM_MOVEIN;

    // Shows the LobbyDialog texts of the current day (the subtitle's box 900 wide and
    // its text's height + 100 tall), wires the start button (off after one press, music
    // out, LoadScene on the application root) and builds ANIM_MOVEIN: everything hidden
    // and moved left at its start, then 1 s of sliding and fading in. Returns itself.
    UITitleStackView* Setup();
    // Leaves the lobby for the game scene: grey fade out, music out, the game scene
    // loaded and set up (it uncovers itself).
    static engine::Routine LoadScene();
};

}  // namespace quorvel
