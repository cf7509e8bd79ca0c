#pragma once
// The input of one engine: backends (a window, the test harness) queue pointer and key
// events at any time; at the start of each frame the queue becomes that frame's events,
// which the event system routes and components poll ("did the back key go down in this
// frame"). Pointer positions are frame pixels from the top-left, Y down.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/Vector.h"

namespace engine {

// Backspace deletes the character before a text field's caret; Paste is the system's
// paste shortcut (Ctrl+V, Shift+Insert).
enum class Key { Escape, Back, Return, Space, Left, Right, Up, Down, Backspace, Paste };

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
    // Text the player typed (UTF-8, as the system composed it).
    void QueueText(std::string text) { queuedText_ += text; }

    // Makes the queued events this frame's; called by the frame's input phase.
    void BeginFrame();
    // True when the key went down during this frame.
    bool GetKeyDown(Key key) const { return downThisFrame_.contains(key); }
    // True while the key is held.
    bool GetKey(Key key) const { return held_.contains(key); }
    // The escape key or the phone's back button went down during this frame.
    bool BackPressed() const { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }
    // The text typed during this frame.
    const std::string& TypedText() const { return text_; }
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
    std::string queuedText_;
    std::string text_;
    std::set<Key> downThisFrame_;
    std::set<Key> held_;
    Vector2 pointer_;
};

// The system's clipboard for texts: the window fills Reader and Writer; without them
// (headless, tests) it holds the text itself.
class Clipboard {
public:
    static Clipboard& Of(Engine& engine);

    std::string Get() const;
    void Set(const std::string& text);

    std::function<std::string()> Reader;
    std::function<void(const std::string&)> Writer;

private:
    std::string held_;
};

}  // namespace engine
