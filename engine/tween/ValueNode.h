#pragma once
// A plain tween: moves one value, reached through a getter and a setter, from a start
// value to an end value over a duration, after an optional delay.

#include <algorithm>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// A value a tween can move: copyable, with an engine Lerp(a, b, t).
template <class T>
concept Tweenable = std::copyable<T> && requires(const T& a, const T& b, float t) {
    { Lerp(a, b, t) } -> std::convertible_to<T>;
};

namespace detail {

template <Tweenable T>
class ValueNode final : public TweenNode {
public:
    ValueNode(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : TweenNode(Ease::OutQuad),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(std::move(end)),
          duration_(std::max(0.0, duration)) {}

    // Uses start as the start value and writes it to the target at once. Refused once
    // the tween has started.
    void From(T start) {
        if (!Require(!HasStarted(), "a start value cannot be given after the tween started")) return;
        if (TargetGone()) return;
        start_ = std::move(start);
        hasFrom_ = true;
        setter_(start_);
    }

    double LeadIn() const override { return Delay(); }
    double Span() const override { return Delay() + duration_; }

protected:
    void OnStarting() override {
        if (!hasFrom_) start_ = getter_();
    }

    void Render(double position) override {
        const double u = duration_ > 0 ? (position - Delay()) / duration_ : 1.0;
        if (u >= 1) {
            setter_(end_);
            return;
        }
        setter_(static_cast<T>(Lerp(start_, end_, static_cast<float>(EvaluatePrecise(GetEase(), u)))));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    double duration_;
    bool hasFrom_ = false;
};

}  // namespace detail
}  // namespace engine
