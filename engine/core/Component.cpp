/*
 * Passes a component's requests on to its game object and, through that, to the engine, so these
 * calls need a component already attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::GetName() const { return gameObject_->GetName(); }

Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->RefreshActivity();
}

// Stores the flag before telling the engine, which reads it to decide whether the component joins
// or leaves the frame's walk.
void Component::SetEnabledDelivered(bool delivered) {
    if (enabledDelivered_ == delivered) return;
    enabledDelivered_ = delivered;
    GetEngine().NoteActivity(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(this); }

}  // namespace engine
