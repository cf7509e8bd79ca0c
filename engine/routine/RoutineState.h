#pragma once
// Internal state of one started routine, shared by the scheduler, its handles and
// the routines waiting for it. Only the routine code includes this header.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler;

enum class RoutineWait { Running, Frame, Seconds, Until, Join, Done };

struct RoutineState {
    Routine::Handle Coroutine;
    RoutineScheduler* Scheduler = nullptr;
    // The owner; a routine without owner runs until it ends.
    const Object* OwnerPtr = nullptr;
    std::weak_ptr<const LifeToken> Owner;

    RoutineWait Wait = RoutineWait::Running;
    std::int64_t WaitFrame = 0;
    double WaitStart = 0;
    double WaitSeconds = 0;
    std::function<bool()> Until;
    std::shared_ptr<RoutineState> Joined;

    bool Finished = false;
    bool Stopped = false;
    bool Executing = false;

    bool OwnerAlive() const;
    ~RoutineState();
};

}  // namespace engine
