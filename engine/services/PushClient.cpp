/*
 * Stores token handlers, message handlers and a permission flag behind one mutex, so threads may
 * share a client. Subscribing appends without looking for duplicates, so a handler added twice
 * counts twice; RequestPermission just sets the flag that PermissionRequested returns.
 */
#include "engine/services/PushClient.h"

namespace engine {

void PushClient::SubscribeTokenReceived(TokenHandler handler) {
    std::lock_guard lock(mutex_);
    tokenHandlers_.push_back(std::move(handler));
}

void PushClient::SubscribeMessageReceived(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    messageHandlers_.push_back(std::move(handler));
}

void PushClient::RequestPermission() {
    std::lock_guard lock(mutex_);
    permissionRequested_ = true;
}

std::size_t PushClient::TokenSubscriberCount() const {
    std::lock_guard lock(mutex_);
    return tokenHandlers_.size();
}

std::size_t PushClient::MessageSubscriberCount() const {
    std::lock_guard lock(mutex_);
    return messageHandlers_.size();
}

bool PushClient::PermissionRequested() const {
    std::lock_guard lock(mutex_);
    return permissionRequested_;
}

}  // namespace engine
