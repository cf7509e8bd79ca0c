#pragma once
// A sequence: a timeline of tweens, nested sequences and callbacks. Items are placed
// while the sequence is built; after its first update (or once it is nested itself)
// the timeline is frozen. The sequence's own ease maps its whole timeline; each
// nested tween applies its own ease on top. Items act in order of their start time,
// and an item writes only when its own position changes, so a tween that has ended
// does not keep overwriting a later one on the same value.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
public:
    SequenceNode() : TweenNode(Ease::Linear) {}
    ~SequenceNode() override;

    // Places child at the current end of the timeline.
    void Append(const std::shared_ptr<TweenNode>& child);
    // Places child where the previously placed item (or interval) starts.
    void Join(const std::shared_ptr<TweenNode>& child);
    // Places child at a time of the timeline (after the sequence's delay).
    void Insert(double at, const std::shared_ptr<TweenNode>& child);
    // Adds empty time at the end.
    void AppendInterval(double seconds);
    // Runs callback when the timeline reaches its current end.
    void AppendCallback(std::function<void()> callback);
    // Runs callback when the timeline reaches at.
    void InsertCallback(double at, std::function<void()> callback);

    double LeadIn() const override { return 0; }
    double Span() const override { return Delay() + end_; }
    // Also orders the items by start time, once.
    void LockTiming() override;

protected:
    void Render(double position) override;
    void OnKilled() override;

private:
    struct Item {
        double At = 0;
        std::shared_ptr<TweenNode> Child;
        std::function<void()> Callback;
        bool Fired = false;
        // Where the item's own activity begins: At plus a nested tween's delay.
        double Starts() const { return At + (Child ? Child->LeadIn() : 0); }
    };

    bool CanExtend() const;
    bool Place(double at, const std::shared_ptr<TweenNode>& child);
    void Visit(Item& item, double position, bool forward);

    std::vector<Item> items_;
    // End of the content (after the delay) and start of the item placed last.
    double end_ = 0;
    double last_ = 0;
    double lastPosition_ = -std::numeric_limits<double>::infinity();
    bool ordered_ = false;
};

}  // namespace engine::detail
