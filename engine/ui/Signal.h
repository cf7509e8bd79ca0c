#pragma once
// A list of listeners that a control calls (a button's click, a slider's value change).
// Listeners added or removed while it is being invoked take effect from the next call.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // Removes the listener with the id (nothing when there is none).
    void RemoveListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; }); }
    // Removes every listener.
    void RemoveAllListeners() { listeners_.clear(); }
    // Number of listeners.
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Calls every listener in the order they were added.
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (entry.Call) entry.Call(args...);
        }
    }

private:
    struct Entry {
        int Id = 0;
        Listener Call;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
