/*
 * Runs the life cycle shared by plain tweens and sequences. Advance accumulates time for a
 * top-level node and passes it to Goto, while a sequence calls Goto on its children directly. Goto
 * starts the node, renders it and fires its callbacks. User code can kill the node at those
 * points, so killed_ is checked again before going on.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceNode.h"

namespace engine::detail {

// Logs first, since a failing assert stops the program; where asserts are compiled out, the
// returned false lets the caller drop the request.
bool Require(bool condition, std::string_view rule) {
    if (!condition) Debug::LogError(Str("Tween misuse: ", rule));
    assert(condition && "tween misuse (the rule is in the log)");
    return condition;
}

TweenNode::~TweenNode() = default;

void TweenNode::SetDelay(double seconds) {
    if (!Require(!timingLocked_, "the delay cannot change after the first update or once nested")) return;
    delay_ = std::max(0.0, seconds);
}

void TweenNode::SetTarget(const Object* target) {
    targetPtr_ = target;
    hasTarget_ = target != nullptr;
    target_ = target ? target->Life() : std::weak_ptr<const LifeToken>();
}

// hasTarget_ tells a tween that was never bound from one whose target is gone, as the weak pointer
// is empty in both cases.
bool TweenNode::TargetGone() const {
    if (!hasTarget_) return false;
    auto life = target_.lock();
    return !life || life->Destroyed;
}

bool TweenNode::IsActive() const { return !killed_ && !TargetGone() && (!parent_ || parent_->IsActive()); }

void TweenNode::AttachTo(SequenceNode& parent) {
    parent_ = &parent;
    LockTiming();
}

// Emptied before the call, so re-entry finds nothing to fire and the callback may set a new one.
void TweenNode::FireOnce(std::function<void()>& callback) {
    auto call = std::move(callback);
    callback = nullptr;
    if (call) call();
}

void TweenNode::Advance(double deltaTime) {
    if (killed_) return;
    LockTiming();
    elapsed_ += deltaTime;
    Goto(elapsed_);
    // Goto leaves a finished node alive, so a nested tween can still be moved back by its
    // sequence's ease.
    if (reachedEnd_) Kill();
}

void TweenNode::Goto(double position) {
    if (killed_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (!started_) {
        if (position < LeadIn() - kTweenEpsilon) return;
        started_ = true;
        OnStarting();
        FireOnce(onStart_);
        if (killed_) return;
    }
    const double span = Span();
    // With a lead-in of 1 and a span of 3, position 5 becomes 3 and, once started, 0.5 becomes 1.
    // An unchanged result skips both Render and OnUpdate.
    double at = std::clamp(position, LeadIn(), span);
    if (at >= span - kTweenEpsilon) at = span;
    if (at != rendered_) {
        rendered_ = at;
        Render(at);
        if (killed_) return;
        if (onUpdate_) {
            // A copy: the callback may replace itself.
            auto update = onUpdate_;
            update();
            if (killed_) return;
        }
    }
    if (at >= span && !reachedEnd_) {
        reachedEnd_ = true;
        FireOnce(onComplete_);
    }
}

void TweenNode::Complete() {
    if (killed_) return;
    if (parent_) {
        Debug::LogWarning("A tween inside a sequence is completed by its sequence; Complete ignored");
        return;
    }
    if (TargetGone()) {
        Kill();
        return;
    }
    LockTiming();
    // Rendered even when already there: a callback may complete a sequence halfway
    // through its last frame.
    rendered_ = Span();
    Render(rendered_);
    if (killed_) return;
    // Already set when Complete is called from OnComplete, which keeps that callback from running
    // twice.
    if (!reachedEnd_) {
        reachedEnd_ = true;
        FireOnce(onComplete_);
    }
    Kill();
}

void TweenNode::Kill() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
}

}  // namespace engine::detail
