#pragma once
// The animation overlay over the chat tab: ShowContent activates it and fires the
// animator trigger named by the node's text. Hidden by the story engine deactivating
// its object.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIController.h"

namespace quorvel {

class AnimationPopupUIController : public UIController {
public:
    // The overlay of the current chat tab; empty without one.
    static inline engine::Ref<AnimationPopupUIController> Instance;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Animator> Animator;

    // Becomes Instance, hides itself and moves to the top of its siblings.
    void Setup();
    // Activates the overlay and sets the trigger named by text ID.
    void ShowContent(std::int32_t ID);
    // Whether the overlay's object is active.
    bool IsShown() const;
};

}  // namespace quorvel
