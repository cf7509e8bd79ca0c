#pragma once
// Lifetime of engine objects. An object is destroyed in two steps: Destroy marks it
// gone at once (every Ref to it reads as empty from then on) and the engine frees it
// at the end of the frame.

#include <memory>
#include <string>

namespace engine {

// Shared between an object and the references to it; outlives the object.
struct LifeToken {
    bool Destroyed = false;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The name shown in log messages and used to find objects.
    virtual const std::string& GetName() const = 0;
    // True from the moment Destroy was called on this object (or an owner of it).
    bool IsDestroyed() const { return life_->Destroyed; }
    // A token that reports this object's destruction; references hold it weakly.
    std::weak_ptr<const LifeToken> Life() const { return life_; }
    // The same token shared: it outlives the object, which marks it destroyed when it
    // is freed, so a holder reads it without locking anything.
    std::shared_ptr<const LifeToken> SharedLife() const { return life_; }

protected:
    friend class Engine;
    friend class GameObject;
    Object();
    // Marks this object gone; the owner frees it later.
    void MarkDestroyed() { life_->Destroyed = true; }

private:
    std::shared_ptr<LifeToken> life_;
};

// A reference that reads as empty once its object is destroyed (or freed). It shares
// the object's life token, so reading it (which the engine does all the time) is a
// plain load, not the atomic operations of locking a weak pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) life_ = object->SharedLife();
    }
    template <class U>
    Ref(const Ref<U>& other) : object_(other.Get()) {
        if (object_) life_ = object_->SharedLife();
    }

    // The object, or nullptr when there is none or it was destroyed.
    T* Get() const { return life_ && !life_->Destroyed ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace engine
