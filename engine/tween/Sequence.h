#pragma once
// A handle to a sequence: a timeline of tweens, nested sequences and callbacks, made
// by TweenManager::CreateSequence.
//
//   auto show = engine.Tweens().CreateSequence();
//   show.Append(fadeIn).Join(growIn).AppendInterval(2).Append(fadeOut)
//       .OnComplete([&] { engine.Destroy(popup); });
//
// Building rules (breaking one is a programming mistake: it fails an assert in debug
// builds; release builds log an error and ignore the call):
// - a sequence can be extended only before its first update and before it is nested;
// - a tween joins one sequence only, before its own first update, and a sequence
//   cannot contain itself.
// Adding a handle whose tween already ended adds nothing. A nested tween is moved by
// its sequence only; its own delay is added to the time it was placed at.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenControls<Sequence> {
public:
    // An empty handle: every call does nothing.
    Sequence() = default;

    // Places tween at the current end of the sequence.
    Sequence Append(const Tween& tween);
    // Places tween where the previously placed item starts, so both run together
    // (after AppendInterval: where the interval starts).
    Sequence Join(const Tween& tween);
    // Places tween at a time of the timeline; the sequence grows to hold it.
    Sequence Insert(double at, const Tween& tween);
    // Adds empty time at the end.
    Sequence AppendInterval(double seconds);
    // Runs callback when the timeline reaches its current end.
    Sequence AppendCallback(std::function<void()> callback);
    // Runs callback when the timeline reaches at.
    Sequence InsertCallback(double at, std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : TweenControls<Sequence>(std::move(node)) {}
};

}  // namespace engine
