#pragma once
// The one root controller of a scene. It owns the scene's stack of back-key handlers:
// every view that opens in the scene pushes a handler that closes it, and one press of
// the back key closes the most recently opened view that is still open. With nothing
// open, the root's own HandleStackHasNoElement decides what the key does.

#include <functional>
#include <memory>
#include <stack>

#include "game/core/UIController.h"

namespace engine {
class RectTransform;
}

namespace quorvel {

// A back-key handler: true when it closed its view (the press is used up), false
// when its view was already hidden or destroyed.
using OnESCAction = std::function<bool()>;
// What the back key does when no handler is left.
using OnESCActionDelegate = std::function<void()>;

class RootUIController : public UIController {
public:
    // Last in, first out; none until Setup (or the first back-key press) makes one.
    std::unique_ptr<std::stack<OnESCAction>> OnESCActionStack;
    // Run when the back key meets an empty stack; nothing when unset.
    OnESCActionDelegate HandleStackHasNoElement;

    // The scene root's one set-up call, made by the routine that loaded the scene:
    // the canvas renders with the application root's camera, the scene gets its own
    // sound player, and the stack becomes new and empty.
    virtual void Setup();
    // The object's layout rectangle, or nullptr when it has none.
    engine::RectTransform* rectTransform() const;
    // Pops handlers until one closes its view, so one press closes at most one view;
    // an empty stack runs HandleStackHasNoElement; a missing stack is only created.
    void OnPressESC();
    // Calls OnPressESC in a frame in which the back key went down.
    void Update() override;

protected:
    // The base steps' first one: this object's canvas renders with the root's camera.
    void UseApplicationCamera();
};

// The active scene's root controller (the one in the scene loaded last), or nullptr.
RootUIController* ActiveSceneRoot(engine::Engine& engine);

}  // namespace quorvel
