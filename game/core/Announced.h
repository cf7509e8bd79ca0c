#pragma once
// What a screen or control tells those who watch the game from outside (the autoplay):
// every instance of T, template copies included, joins T's list when it is made and
// leaves it when it is destroyed, so finding the ones on screen needs no search of the
// object tree. Derive T from Announced<T>; the list is in the order they were made.

#include <algorithm>
#include <vector>

namespace quorvel {

template <class T>
class Announced {
public:
    // Every live instance of T, whether active or not.
    static std::vector<T*> Instances() {
        std::vector<T*> instances;
        instances.reserve(Live().size());
        for (Announced* one : Live()) instances.push_back(static_cast<T*>(one));
        return instances;
    }

protected:
    // Joins as its base: T is not made yet, so it is not cast to T until it is read.
    Announced() { Live().push_back(this); }
    Announced(const Announced&) : Announced() {}
    Announced& operator=(const Announced&) { return *this; }
    ~Announced() { std::erase(Live(), this); }

private:
    static std::vector<Announced*>& Live() {
        static std::vector<Announced*> live;
        return live;
    }
};

}  // namespace quorvel
