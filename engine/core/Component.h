#pragma once
// A behaviour attached to a game object. The engine calls its lifecycle hooks in this
// order: Awake when added (for a tree built from a template, once all its fields are
// set); OnEnable when it becomes active; Start before its first Update; Update and
// LateUpdate every frame while active; OnDisable when it becomes inactive; OnDestroy
// when it is freed at the end of the frame it was destroyed in (only if it was awoken).

#include <cstdint>
#include <string>

#include "engine/core/Forward.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component : public Object {
public:
    ~Component() override;

    const std::string& GetName() const override;
    GameObject& GetGameObject() const { return *gameObject_; }
    Engine& GetEngine() const;

    // The component's own switch; it runs only when also active in the hierarchy.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; it stops when the component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops every routine started on this component.
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    // Whether the component was added to an object yet.
    bool IsAttached() const { return gameObject_ != nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    // Whether Awake was delivered; components added with Awaken::Later wait for it.
    bool awoken_ = false;
    // Whether OnEnable was delivered last (as opposed to OnDisable or nothing); only
    // such components are walked by the frame. Change it through SetEnabledDelivered.
    bool enabledDelivered_ = false;
    // Creation order, which is the order the frame calls components in.
    std::uint64_t order_ = 0;

    // Records whether OnEnable was delivered last and tells the engine's frame.
    void SetEnabledDelivered(bool delivered);
};

}  // namespace engine
