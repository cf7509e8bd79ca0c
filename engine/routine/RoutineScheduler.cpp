/*
 * Keeps started routines in a list, oldest first, and drives them once a frame. Launch adds a
 * routine and runs it to its first wait; Tick resumes the due ones through Resume, which passes an
 * ended coroutine to Finish so that routines joined on it continue at once. Stopping one sets Wait
 * to Done, and Sweep later frees its frame and drops the entry. Executing marks a coroutine on the
 * call stack, which Tick and Sweep leave alone.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineState.h"

namespace engine {
namespace {

// Frame times are sums of float-ish deltas; a wait of 0.1 s at 1/60 s per frame must
// end on the sixth frame, not the seventh.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(const Object* owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    if (owner && owner->IsDestroyed()) {
        Debug::LogWarning(Str("A routine cannot start on ", owner->GetName(), ": the object was destroyed"));
        coroutine.destroy();
        return {};
    }
    return RoutineHandle(Launch(owner, coroutine));
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(const Object* owner, Routine::Handle coroutine) {
    auto state = std::make_shared<RoutineState>();
    state->Coroutine = coroutine;
    state->Scheduler = this;
    state->OwnerPtr = owner;
    if (owner) state->Owner = owner->Life();
    // Must precede Resume: the awaiters made during the first run take their State from the
    // promise.
    coroutine.promise().State = state.get();
    routines_.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->Wait = RoutineWait::Running;
    state->Until = nullptr;
    state->Joined.reset();
    state->Executing = true;
    state->Coroutine.resume();
    state->Executing = false;
    if (state->Coroutine.done()) {
        // The error is logged and Finish still runs, so routines waiting for this one are not left
        // hanging.
        if (auto error = state->Coroutine.promise().Error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError(Str("A routine ended with an error: ", e.what()));
            } catch (...) {
                Debug::LogError("A routine ended with an unknown error");
            }
        }
        Finish(state);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    state->Finished = !state->Stopped;
    state->Wait = RoutineWait::Done;
    // Routines waiting for this one continue in the same frame, in start order.
    std::vector<std::shared_ptr<RoutineState>> waiters;
    // Collected before any is resumed, because a resumed routine may launch others and so
    // reallocate routines_.
    for (const auto& other : routines_) {
        if (other->Wait == RoutineWait::Join && other->Joined == state) waiters.push_back(other);
    }
    for (const auto& waiter : waiters) {
        // An earlier waiter in this loop may have stopped this one, so its wait is checked again.
        if (waiter->Wait != RoutineWait::Join || waiter->Joined != state) continue;
        if (!waiter->OwnerAlive()) {
            waiter->Stopped = true;
            waiter->Wait = RoutineWait::Done;
            continue;
        }
        Resume(waiter);
    }
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
    if (state.WaitFrame >= time_.FrameCount) return false;  // every wait lasts past its frame
    switch (state.Wait) {
        case RoutineWait::Frame: return true;
        // A 0.5 s wait begun at Now = 2 is due on the first frame with Now at 2.5 or more; a wait
        // of 0 still lasts until the next frame, by the check above.
        case RoutineWait::Seconds: return time_.Now - state.WaitStart + kTimeEpsilon >= state.WaitSeconds;
        case RoutineWait::Until: return !state.Until || state.Until();
        // Finish resumes the waiters of a routine that ends by itself; this test catches a target
        // that was stopped, as Stop and StopAll do not call Finish.
        case RoutineWait::Join: return !state.Joined || state.Joined->Wait == RoutineWait::Done;
        case RoutineWait::Running:
        case RoutineWait::Done: return false;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass wait for the next frame; iterate a snapshot.
    auto snapshot = routines_;
    for (const auto& state : snapshot) {
        if (state->Wait == RoutineWait::Done || state->Executing) continue;
        if (!state->OwnerAlive()) {
            state->Stopped = true;
            state->Wait = RoutineWait::Done;
            continue;
        }
        // A routine that Finish resumed earlier in this pass and that waits again has the current
        // WaitFrame, so it does not run twice.
        if (IsDue(*state)) Resume(state);
    }
    Sweep();
}

// A null owner matches the routines started without one.
void RoutineScheduler::StopAll(const Object* owner) {
    for (const auto& state : routines_) {
        if (state->OwnerPtr == owner && state->Wait != RoutineWait::Done) {
            state->Stopped = true;
            state->Wait = RoutineWait::Done;
        }
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
        if (state->Wait != RoutineWait::Done || state->Executing) return false;
        // Free the coroutine's frame now; handles may keep the state itself.
        if (state->Coroutine) {
            state->Coroutine.destroy();
            state->Coroutine = {};
        }
        return true;
    });
}

void RoutineScheduler::Clear() {
    // Emptying the list first keeps this loop intact if a destructor in a destroyed frame calls
    // back into the scheduler.
    auto routines = std::move(routines_);
    routines_.clear();
    for (const auto& state : routines) {
        state->Stopped = true;
        state->Wait = RoutineWait::Done;
        if (state->Coroutine && !state->Executing) {
            state->Coroutine.destroy();
            state->Coroutine = {};
        }
    }
}

double RoutineScheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& state : routines_) {
        switch (state->Wait) {
            case RoutineWait::Frame:
            case RoutineWait::Until:
            case RoutineWait::Running: return 0;
            case RoutineWait::Seconds:
                // With Now = 5, a 3 s wait from 4 gives 2 and a 1 s wait from 4.5 gives 0.5, so
                // the smaller 0.5 is kept; an overdue wait counts as 0.
                soonest = std::min(soonest, std::max(0.0, state->WaitStart + state->WaitSeconds - time_.Now));
                break;
            case RoutineWait::Join:
            case RoutineWait::Done: break;
        }
    }
    return soonest;
}

std::size_t RoutineScheduler::RunningCount() const {
    // Stopped routines stay listed until Sweep, so the list's size could count too many.
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& state) {
        return state->Wait != RoutineWait::Done;
    }));
}

}  // namespace engine
