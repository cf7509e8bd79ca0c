#pragma once
// Handles to tweens. The manager owns every tween; a handle only points at one, so it
// is safe to keep after the tween ended: every call on it then does nothing and the
// queries read false. Setters return the handle, for chaining:
//
//   engine.Tweens().To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.f, 0.3)
//       .SetEase(Ease::OutExpo).SetTarget(&panel).OnComplete([&] { panelShown = true; });

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/ValueNode.h"

namespace engine {

class TweenManager;

// What every handle can do; Self is the handle type the setters return.
template <class Self>
class TweenControls {
public:
    // The curve of the progress: OutQuad by default for a plain tween, Linear for a
    // sequence (where it maps the whole timeline and nested tweens keep their own).
    Self SetEase(Ease ease) {
        if (auto node = node_.lock()) node->SetEase(ease);
        return Me();
    }
    // Plain tween: a wait before it starts; OnStart fires when the wait is over.
    // Sequence: empty time at the start of its timeline; OnStart fires on its first
    // update. Only before the first update, and before the tween is put in a sequence.
    Self SetDelay(double seconds) {
        if (auto node = node_.lock()) node->SetDelay(seconds);
        return Me();
    }
    // Binds the tween to an object: once it is destroyed the tween stops without
    // callbacks. TweenManager::Kill(target) finds tweens by it. nullptr unbinds.
    Self SetTarget(const Object* target) {
        if (auto node = node_.lock()) node->SetTarget(target);
        return Me();
    }
    // Fires once, on the first update after the delay; never at creation.
    Self OnStart(std::function<void()> callback) {
        if (auto node = node_.lock()) node->SetOnStart(std::move(callback));
        return Me();
    }
    // Fires after every update that applied new values.
    Self OnUpdate(std::function<void()> callback) {
        if (auto node = node_.lock()) node->SetOnUpdate(std::move(callback));
        return Me();
    }
    // Fires once, when the end is reached or on Complete().
    Self OnComplete(std::function<void()> callback) {
        if (auto node = node_.lock()) node->SetOnComplete(std::move(callback));
        return Me();
    }

    // Jumps to the end: end values applied, OnComplete fires (OnStart does not if the
    // tween never started), then the tween is killed. A sequence plays its items
    // through to the end, so their callbacks not reached yet fire in timeline order.
    // Ignored, with a warning, on a tween inside a sequence.
    void Complete() {
        if (auto node = node_.lock()) node->Complete();
    }
    // Stops the tween where it is: no value changes, no OnComplete. Killing a sequence
    // kills what it holds; killing a tween inside a sequence silences only that tween.
    void Kill() {
        if (auto node = node_.lock()) node->Kill();
    }

    // True until the tween ends: completed, killed or its target destroyed.
    bool IsActive() const {
        auto node = node_.lock();
        return node && node->IsActive();
    }
    // Active, past its delay and not at its end yet.
    bool IsPlaying() const {
        auto node = node_.lock();
        return node && node->IsPlaying();
    }
    // Time from the first update to the end, delay included; 0 once the tween is gone.
    double Duration() const {
        auto node = node_.lock();
        return node ? node->Span() : 0;
    }

    // The tween's state, for the tween module; expired once the tween was discarded.
    const std::weak_ptr<detail::TweenNode>& Node() const { return node_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

private:
    Self Me() const { return static_cast<const Self&>(*this); }

    std::weak_ptr<detail::TweenNode> node_;
};

// A handle to any tween or sequence; every other handle converts to it.
class Tween final : public TweenControls<Tween> {
public:
    // An empty handle: every call does nothing.
    Tween() = default;
    // Points at the same tween or sequence as other.
    template <class Other>
    Tween(const TweenControls<Other>& other) : TweenControls<Tween>(other.Node()) {}
};

// A handle to a tween of one value of type T.
template <Tweenable T>
class ValueTween final : public TweenControls<ValueTween<T>> {
public:
    // An empty handle: every call does nothing.
    ValueTween() = default;

    // Starts from start instead of the value read when the tween starts, and writes
    // start to the target at once. Only before the tween started.
    ValueTween From(T start) {
        if (auto node = this->Node().lock()) static_cast<detail::ValueNode<T>&>(*node).From(std::move(start));
        return *this;
    }

private:
    friend class TweenManager;
    explicit ValueTween(std::weak_ptr<detail::TweenNode> node) : TweenControls<ValueTween<T>>(std::move(node)) {}
};

}  // namespace engine
