#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"

namespace engine {
namespace {

// The sequence behind a handle; null once it was discarded. Only the manager makes
// sequence handles, so the node is always a sequence.
std::shared_ptr<detail::SequenceNode> Lock(const Sequence& handle) {
    return std::static_pointer_cast<detail::SequenceNode>(handle.Node().lock());
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) {
    if (auto node = Lock(*this)) node->Append(tween.Node().lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    if (auto node = Lock(*this)) node->Join(tween.Node().lock());
    return *this;
}

Sequence Sequence::Insert(double at, const Tween& tween) {
    if (auto node = Lock(*this)) node->Insert(at, tween.Node().lock());
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) {
    if (auto node = Lock(*this)) node->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (auto node = Lock(*this)) node->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (auto node = Lock(*this)) node->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
