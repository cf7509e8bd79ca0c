#pragma once
// A map that holds at most a given number of entries: once full, each new entry takes
// the place of the oldest. Caches of text that keep changing (a story's new lines) stay
// the same size instead of growing and being emptied all at once, which frees and asks
// again for all of their memory.

#include <cassert>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t capacity) : capacity_(capacity) { assert(capacity > 0); }

    // The value of key, or nullptr.
    template <typename K>
    Value* Find(const K& key) {
        auto found = map_.find(key);
        return found == map_.end() ? nullptr : &found->second;
    }

    // Adds an entry (key must not be there yet), dropping the oldest when full.
    Value& Add(Key key, Value value) {
        // Room for every entry from the start: the map never rehashes, so the positions
        // kept in order_ stay valid and the oldest is dropped without hashing its key.
        if (order_.empty()) map_.reserve(capacity_);
        if (map_.size() >= capacity_) map_.erase(order_[next_]);
        auto [at, added] = map_.emplace(std::move(key), std::move(value));
        assert(added);
        if (order_.size() < capacity_) {
            order_.push_back(at);
        } else {
            order_[next_] = at;
            next_ = (next_ + 1) % capacity_;
        }
        return at->second;
    }

    std::size_t Size() const { return map_.size(); }

    void Clear() {
        map_.clear();
        order_.clear();
        next_ = 0;
    }

private:
    std::size_t capacity_;
    using Map = std::unordered_map<Key, Value, Hash>;
    Map map_;
    // Entries in the order they were added, oldest at next_ once full.
    std::vector<typename Map::iterator> order_;
    std::size_t next_ = 0;
};

}  // namespace engine
