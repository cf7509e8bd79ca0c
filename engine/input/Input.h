#pragma once
// The input of one engine: backends (a window, the test harness) queue pointer and key
// events at any time; at the start of each frame the queue becomes that frame's events,
// which the event system routes and components poll ("did the back key go down in this
// frame"). Pointer positions are frame pixels from the top-left, Y down.

#include <set>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/Vector.h"

namespace engine {

enum class Key { Escape, Back, Return, Space, Left, Right, Up, Down };

enum class PointerAction { Down, Move, Up, Wheel };

struct PointerInput {
    PointerAction Action = PointerAction::Move;
    // Frame pixels, Y down.
    Vector2 Position;
    // 0 for the mouse; touches count from 1.
    int PointerId = 0;
    // Wheel steps (Y positive away from the user), for Wheel events.
    Vector2 Scroll;
};

class Input {
public:
    // The engine's input, made on first use.
    static Input& Of(Engine& engine);

    // Queues a pointer event for the next frame.
    void QueuePointer(const PointerInput& event) { queued_.push_back(event); }
    // A key went down (true) or up (false).
    void QueueKey(Key key, bool down);

    // Makes the queued events this frame's; called by the frame's input phase.
    void BeginFrame();
    // True when the key went down during this frame.
    bool GetKeyDown(Key key) const { return downThisFrame_.contains(key); }
    // True while the key is held.
    bool GetKey(Key key) const { return held_.contains(key); }
    // The escape key or the phone's back button went down during this frame.
    bool BackPressed() const { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }
    // This frame's pointer events, in order.
    const std::vector<PointerInput>& PointerEvents() const { return frame_; }
    // The last known pointer position (frame pixels).
    Vector2 PointerPosition() const { return pointer_; }

private:
    struct KeyEvent {
        Key Which;
        bool Down;
    };
    std::vector<PointerInput> queued_;
    std::vector<PointerInput> frame_;
    std::vector<KeyEvent> queuedKeys_;
    std::set<Key> downThisFrame_;
    std::set<Key> held_;
    Vector2 pointer_;
};

}  // namespace engine
