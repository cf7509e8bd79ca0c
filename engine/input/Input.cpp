#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Input& Input::Of(Engine& engine) {
    if (Input* existing = engine.FindService<Input>()) return *existing;
    return engine.SetService(std::make_unique<Input>());
}

void Input::QueueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }

void Input::BeginFrame() {
    frame_ = std::move(queued_);
    queued_.clear();
    downThisFrame_.clear();
    for (const KeyEvent& event : queuedKeys_) {
        if (event.Down) {
            if (!held_.contains(event.Which)) downThisFrame_.insert(event.Which);
            held_.insert(event.Which);
        } else {
            held_.erase(event.Which);
        }
    }
    queuedKeys_.clear();
    for (const PointerInput& event : frame_) pointer_ = event.Position;
}

}  // namespace engine
