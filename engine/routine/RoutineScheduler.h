#pragma once
// Runs the cooperative routines of one engine. The engine calls Tick once per frame,
// after the components' Update.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace engine {

class Object;
struct RoutineState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine on an owner (nullptr: no owner) and runs it up to its first
    // wait. Returns an empty handle, with a warning, when the owner is already gone.
    RoutineHandle Start(const Object* owner, Routine routine);
    // Resumes every routine whose wait is over, in the order they started waiting;
    // stops those whose owner is gone.
    void Tick();
    // Stops every routine started on the owner.
    void StopAll(const Object* owner);
    // Destroys every routine at once; used when the engine shuts down.
    void Clear();
    // Number of routines that have neither ended nor been stopped.
    std::size_t RunningCount() const;
    // Scaled seconds from now until a routine may be resumed: 0 when one waits for a
    // frame or tests a condition every frame, infinity when none waits at all (a routine
    // waiting for another is resumed in the frame the other ends).
    double SecondsUntilDue() const;

    const Time& GetTime() const { return time_; }

private:
    friend struct Routine::ChildAwaiter;
    std::shared_ptr<RoutineState> Launch(const Object* owner, Routine::Handle coroutine);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    bool IsDue(const RoutineState& state) const;
    void Sweep();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
