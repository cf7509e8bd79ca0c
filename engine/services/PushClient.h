#pragma once
// A push-messaging client that accepts its subscriptions and its permission request and
// delivers nothing: no service sends this game messages. Thread-safe.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// An incoming message, as handlers would receive it.
struct PushMessage {
    std::string From;
    std::map<std::string, std::string> Data;
};

class PushClient {
public:
    using TokenHandler = std::function<void(const void* sender, const std::string& token)>;
    using MessageHandler = std::function<void(const void* sender, const PushMessage& message)>;

    // Adds a handler for new registration tokens.
    void SubscribeTokenReceived(TokenHandler handler);
    // Adds a handler for incoming messages.
    void SubscribeMessageReceived(MessageHandler handler);
    // Asks for permission to show notifications; remembered, never answered.
    void RequestPermission();

    // The number of token handlers subscribed.
    std::size_t TokenSubscriberCount() const;
    // The number of message handlers subscribed.
    std::size_t MessageSubscriberCount() const;
    // True once RequestPermission was called.
    bool PermissionRequested() const;

private:
    mutable std::mutex mutex_;
    std::vector<TokenHandler> tokenHandlers_;
    std::vector<MessageHandler> messageHandlers_;
    bool permissionRequested_ = false;
};

}  // namespace engine
