#pragma once
// Owns every live tween and sequence of one engine and advances them once a frame,
// after the routines and before LateUpdate. Tweens are made here and reached through
// handles (Tween.h, Sequence.h).
//
// Callbacks may create, kill and complete tweens while the manager updates: a tween
// created during Update first moves on the next frame; one created at any other time
// moves on the next Update. Ended tweens are discarded after the update.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueNode.h"

namespace engine {

class Object;

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value behind getter and setter to end over duration seconds. The start
    // value is read when the tween starts, unless given with From. An empty getter or
    // setter is logged as an error and gives an empty handle.
    template <Tweenable T>
    ValueTween<T> To(std::type_identity_t<std::function<T()>> getter,
                     std::type_identity_t<std::function<void(T)>> setter, T end, double duration) {
        if (!getter || !setter) {
            Debug::LogError("A tween needs both a getter and a setter");
            return {};
        }
        auto node = std::make_shared<detail::ValueNode<T>>(std::move(getter), std::move(setter), std::move(end),
                                                           duration);
        Add(node);
        return ValueTween<T>(node);
    }
    // Makes an empty sequence, to be filled before its first update.
    Sequence CreateSequence();

    // Advances every top-level tween by deltaTime seconds, in creation order.
    void Update(double deltaTime);

    // Stops every top-level tween and sequence bound to target (completing each first
    // when complete is true). Tweens inside sequences belong to their sequence and are
    // left alone. Returns how many were stopped.
    int Kill(const Object* target, bool complete = false);
    // Stops every top-level tween bound to target, without completing it.
    int KillAll(const Object* target) { return Kill(target, false); }
    // Stops every tween and sequence, without completing them.
    int KillAll();
    // Discards every tween at once, without callbacks; used when the engine shuts down.
    void Clear();
    // Number of top-level tweens and sequences that have not ended.
    std::size_t ActiveCount() const;

private:
    void Add(std::shared_ptr<detail::TweenNode> node);
    // Top-level nodes that are still active, in creation order.
    std::vector<std::shared_ptr<detail::TweenNode>> Live() const;
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenNode>> tweens_;
    // Made during Update; they join tweens_ when the update is over.
    std::vector<std::shared_ptr<detail::TweenNode>> pending_;
    bool updating_ = false;
};

}  // namespace engine
