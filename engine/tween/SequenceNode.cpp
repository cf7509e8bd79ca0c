/*
 * Builds a timeline of child tweens and callbacks, then plays it by turning its own position into
 * a local position for each child. Placing an item moves end_ and last_, which decide where the
 * next Append or Join lands. LockTiming sorts the items before playback, and Render walks them in
 * the direction the eased time moves.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::detail {

// A child held elsewhere can outlive the sequence, so its raw parent pointer is cleared here.
SequenceNode::~SequenceNode() {
    for (auto& item : items_) {
        if (item.Child) item.Child->parent_ = nullptr;
    }
}

bool SequenceNode::CanExtend() const {
    return Require(!IsTimingLocked(), "a sequence cannot be extended after its first update or once nested");
}

// The checks come before any change, so a refused child leaves the timeline as it was. Attaching
// locks the child's timing, which keeps the span added to end_ valid and stops a nested sequence
// from later taking in its own parent. A child of span 2 placed at 3 gives last_ = 3 and end_ of
// at least 5.
bool SequenceNode::Place(double at, const std::shared_ptr<TweenNode>& child) {
    if (!CanExtend()) return false;
    // A handle whose tween already ended adds nothing.
    if (!child || child->IsKilled()) return false;
    if (!Require(child.get() != this, "a sequence cannot contain itself")) return false;
    if (!Require(!child->IsTimingLocked(), "a tween can join one sequence only, before its first update")) {
        return false;
    }
    at = std::max(0.0, at);
    child->AttachTo(*this);
    items_.push_back({at, child, nullptr});
    end_ = std::max(end_, at + child->Span());
    last_ = at;
    return true;
}

void SequenceNode::Append(const std::shared_ptr<TweenNode>& child) { Place(end_, child); }

void SequenceNode::Join(const std::shared_ptr<TweenNode>& child) { Place(last_, child); }

void SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) { Place(at, child); }

void SequenceNode::AppendInterval(double seconds) {
    if (!CanExtend()) return;
    last_ = end_;
    end_ += std::max(0.0, seconds);
}

void SequenceNode::AppendCallback(std::function<void()> callback) { InsertCallback(end_, std::move(callback)); }

// Also moves last_, so a Join that follows starts at the callback's time.
void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    if (!CanExtend()) return;
    at = std::max(0.0, at);
    items_.push_back({at, nullptr, std::move(callback)});
    end_ = std::max(end_, at);
    last_ = at;
}

void SequenceNode::LockTiming() {
    if (!IsTimingLocked()) {
        // Earlier items act first, so a tween that follows another on the same value
        // reads the value the earlier one left.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return a.Starts() < b.Starts(); });
    }
    TweenNode::LockTiming();
}

// With a linear ease, span 4 and delay 1, position 3 gives content time 2. During the delay the
// content time is negative, so no item has been reached yet. lastPosition_ starts at minus
// infinity, which makes the first render a forward one.
void SequenceNode::Render(double position) {
    const double span = Span();
    const double eased = span > 0 ? span * EvaluatePrecise(GetEase(), position / span) : 0;
    // Curves that turn back move the items backwards, latest first.
    const bool forward = eased >= lastPosition_;
    lastPosition_ = eased;
    const double content = eased - Delay();
    if (forward) {
        for (auto& item : items_) {
            Visit(item, content, true);
            // A callback may kill the sequence; without this check later callbacks would still
            // fire.
            if (IsKilled()) return;
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Visit(*it, content, false);
            if (IsKilled()) return;
        }
    }
}

void SequenceNode::Visit(Item& item, double position, bool forward) {
    if (item.Child) {
        item.Child->Goto(position - item.At);
    } else if (forward && !item.Fired && position >= item.At - kTweenEpsilon) {
        // Marked before the call, so a callback that completes the sequence does not fire again in
        // the nested Render.
        item.Fired = true;
        FireOnce(item.Callback);
    }
}

void SequenceNode::OnKilled() {
    for (auto& item : items_) {
        if (item.Child) item.Child->Kill();
    }
}

}  // namespace engine::detail
