#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/SequenceNode.h"

namespace engine {

TweenManager::~TweenManager() { Clear(); }

Sequence TweenManager::CreateSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    Add(node);
    return Sequence(node);
}

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) {
    (updating_ ? pending_ : tweens_).push_back(std::move(node));
}

void TweenManager::Update(double deltaTime) {
    if (updating_) return;
    updating_ = true;
    // New tweens go to pending_, so tweens_ keeps its size while callbacks run; each
    // node is held here in case a callback clears the manager.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto node = tweens_[i];
        if (!node->IsNested()) node->Advance(deltaTime);
    }
    updating_ = false;
    tweens_.insert(tweens_.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
    Sweep();
}

void TweenManager::Sweep() {
    // Nested nodes now belong to their sequence; inactive ones have ended.
    std::erase_if(tweens_, [](const auto& node) { return node->IsNested() || !node->IsActive(); });
}

std::vector<std::shared_ptr<detail::TweenNode>> TweenManager::Live() const {
    std::vector<std::shared_ptr<detail::TweenNode>> live;
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& node : *list) {
            if (!node->IsNested() && node->IsActive()) live.push_back(node);
        }
    }
    return live;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int stopped = 0;
    // A copy: completing runs callbacks, which may make or end tweens.
    for (const auto& node : Live()) {
        if (!node->TargetIs(target) || !node->IsActive()) continue;
        if (complete) node->Complete();
        node->Kill();
        ++stopped;
    }
    return stopped;
}

int TweenManager::KillAll() {
    int stopped = 0;
    for (const auto& node : Live()) {
        if (!node->IsActive()) continue;
        node->Kill();
        ++stopped;
    }
    return stopped;
}

void TweenManager::Clear() {
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& node : *list) node->Kill();
    }
    // During an update the loop still walks tweens_; it is emptied when the loop ends.
    if (!updating_) tweens_.clear();
    pending_.clear();
}

std::size_t TweenManager::ActiveCount() const { return Live().size(); }

}  // namespace engine
