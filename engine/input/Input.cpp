/*
 * Collects input as it arrives and turns it into one frame's snapshot. The queue calls append to
 * pending lists; BeginFrame moves these into the state the getters read, so their answers hold
 * until the next BeginFrame. Nothing here locks, so queueing must not overlap BeginFrame on
 * another thread.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Input& Input::Of(Engine& engine) {
    if (Input* existing = engine.FindService<Input>()) return *existing;
    return engine.SetService(std::make_unique<Input>());
}

Clipboard& Clipboard::Of(Engine& engine) {
    if (Clipboard* existing = engine.FindService<Clipboard>()) return *existing;
    return engine.SetService(std::make_unique<Clipboard>());
}

std::string Clipboard::Get() const { return Reader ? Reader() : held_; }

void Clipboard::Set(const std::string& text) {
    if (Writer) {
        Writer(text);
    } else {
        held_ = text;
    }
}

void Input::QueueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }

void Input::BeginFrame() {
    frame_ = std::move(queued_);
    queued_.clear();
    downThisFrame_.clear();
    // Applied in order, so a key pressed and released within one frame still counts as gone down,
    // though it ends up not held. A repeated down of a held key is no new press.
    for (const KeyEvent& event : queuedKeys_) {
        if (event.Down) {
            if (!held_.contains(event.Which)) downThisFrame_.insert(event.Which);
            held_.insert(event.Which);
        } else {
            held_.erase(event.Which);
        }
    }
    queuedKeys_.clear();
    text_ = std::move(queuedText_);
    queuedText_.clear();
    // The last event wins; a frame without pointer events keeps the former position.
    for (const PointerInput& event : frame_) pointer_ = event.Position;
}

}  // namespace engine
