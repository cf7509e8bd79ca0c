#pragma once
// The shared state and playback of one tween or sequence, as the tween module keeps
// it. Game code uses the handles in Tween.h and Sequence.h instead.
//
// A node plays on its own timeline from 0 to Span(): the part before LeadIn() is
// waiting (a plain tween's delay); OnStart fires when the position first reaches
// LeadIn(), OnComplete when it first reaches Span(). A top-level node is advanced by
// the manager and ends (is killed) at its end; a node nested in a sequence is moved to
// positions of its parent's timeline and lives as long as its parent.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::detail {

// Tolerance on timeline positions: sums of frame times are not exact, and a tween of
// 0.3 s stepped by 0.1 s must end on the third frame.
inline constexpr double kTweenEpsilon = 1e-9;

// Checks a rule of the tween API that only a programming mistake breaks. A broken rule
// logs an error and fails an assert in debug builds; release builds ignore the call.
// Returns the condition so the caller can back out.
bool Require(bool condition, std::string_view rule);

class SequenceNode;

class TweenNode {
public:
    virtual ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Changes the curve; allowed at any time.
    void SetEase(Ease ease) { ease_ = ease; }
    // The curve in use.
    Ease GetEase() const { return ease_; }
    // Sets the wait before a plain tween starts, or the empty time at the start of a
    // sequence. Refused once the node was updated or nested.
    void SetDelay(double seconds);
    // Binds the node to an object: once that object is destroyed the node stops without
    // callbacks. nullptr unbinds.
    void SetTarget(const Object* target);
    // True when the node was bound to target.
    bool TargetIs(const Object* target) const { return targetPtr_ == target; }

    // Replace the callbacks (see the handles in Tween.h for when each fires).
    void SetOnStart(std::function<void()> callback) { onStart_ = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    // Neither killed nor stopped by its target's destruction (nor its sequence's end).
    bool IsActive() const;
    // Active, started and not yet at its end.
    bool IsPlaying() const { return IsActive() && started_ && !reachedEnd_; }
    // True once killed or completed (not when only its target is gone).
    bool IsKilled() const { return killed_; }
    // True once the node belongs to a sequence.
    bool IsNested() const { return parent_ != nullptr; }
    // True once the timeline can no longer change: after the first update, or nesting.
    bool IsTimingLocked() const { return timingLocked_; }

    // Time before OnStart on this node's own timeline.
    virtual double LeadIn() const = 0;
    // Length of the whole timeline, delay included.
    virtual double Span() const = 0;

    // Moves a top-level node on by deltaTime; kills it once it reached its end.
    void Advance(double deltaTime);
    // Moves the node to a position of its own timeline, firing callbacks on the way.
    void Goto(double position);
    // Jumps a top-level node to its end: end values, OnComplete (not OnStart), killed.
    // A nested node is completed by its sequence; the call is ignored with a warning.
    void Complete();
    // Stops the node where it is: no value changes, no callbacks.
    void Kill();

    // Freezes the timeline (first update or nesting).
    virtual void LockTiming() { timingLocked_ = true; }
    // Makes this node part of a sequence: the sequence moves it from now on.
    void AttachTo(SequenceNode& parent);

protected:
    explicit TweenNode(Ease defaultEase) : ease_(defaultEase) {}
    double Delay() const { return delay_; }
    bool HasStarted() const { return started_; }
    bool TargetGone() const;
    // Called once, just before OnStart (a plain tween reads its start value here).
    virtual void OnStarting() {}
    // Applies the values of a position in [LeadIn(), Span()] (or beyond, for curves
    // that overshoot).
    virtual void Render(double position) = 0;
    // Called once when the node is killed (a sequence kills what it holds).
    virtual void OnKilled() {}

private:
    friend class SequenceNode;
    // Calls a callback that fires at most once, so it may replace itself safely.
    static void FireOnce(std::function<void()>& callback);

    Ease ease_;
    double delay_ = 0;
    double elapsed_ = 0;
    // Last position rendered; a node is not rendered twice at the same place.
    double rendered_ = -1;
    const Object* targetPtr_ = nullptr;
    std::weak_ptr<const LifeToken> target_;
    bool hasTarget_ = false;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    SequenceNode* parent_ = nullptr;
    bool timingLocked_ = false;
    bool started_ = false;
    bool reachedEnd_ = false;
    bool killed_ = false;
};

}  // namespace engine::detail
