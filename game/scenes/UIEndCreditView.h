#pragma once
// The end credits: a roll of the Credit table's lines that an animation carries up the
// screen. The ending screen creates it from "Prefabs/UIViewController/UICanvas_Ending",
// sets EnableContinueButton and triggers "EndCredit"; the animation's closing event
// calls OnAnimationEnd, which hands control back to the ending screen.

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIController.h"

namespace quorvel {

class UIEndCreditView : public UIController {
public:
    // The animator's trigger that rolls the credits.
    static constexpr const char* RollTrigger = "EndCredit";
    // Height of one line of the roll.
    static constexpr float LineHeight = 120;

    engine::Ref<engine::Animator> Animator;
    // Run when the roll has finished; set by the ending screen.
    std::function<void()> EnableContinueButton;
    // The column the lines are laid out in, top down; the animation moves it.
    engine::Ref<engine::RectTransform> RectTransform_Roll;

    // Fills the roll with one line per Credit record, in key order, each a copy of the
    // credits window's cell template its Type_Node picks (a bad index is logged and
    // the line skipped).
    void Awake() override;
    // Runs EnableContinueButton (once set).
    void OnAnimationEnd();
};

}  // namespace quorvel
