/*
 * Turns each co_await in a routine into a record in its RoutineState. The await_transform
 * overloads pick an awaiter for the awaited thing, and its await_suspend writes the kind of wait,
 * the frame and any time, condition or target; the scheduler reads these to decide when to resume.
 * The promise's State must therefore be set before the coroutine first runs.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineState.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was made but never started is simply dropped.
    if (handle_) handle_.destroy();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (State->Stopped) return;  // stopped by its own code: stays ended
    const Time& time = State->Scheduler->GetTime();
    State->Wait = static_cast<RoutineWait>(Kind);
    State->WaitFrame = time.FrameCount;
    State->WaitStart = time.Now;
    State->WaitSeconds = Seconds;
    State->Until = std::move(Condition);
}

bool Routine::JoinAwaiter::await_ready() const noexcept { return !Target || Target->Wait == RoutineWait::Done; }

void Routine::JoinAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (State->Stopped) return;
    State->Wait = RoutineWait::Join;
    State->WaitFrame = State->Scheduler->GetTime().FrameCount;
    State->Joined = Target;
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    // Launch runs the child to its first wait inside this call. If the child ends there, this
    // routine is still Running and not yet joined, so Finish does not resume it; returning false
    // does.
    auto child = State->Scheduler->Launch(State->OwnerPtr, Child);
    if (!child || child->Wait == RoutineWait::Done) return false;  // ended at once: carry on
    if (State->Stopped) return true;
    State->Wait = RoutineWait::Join;
    State->WaitFrame = State->Scheduler->GetTime().FrameCount;
    State->Joined = std::move(child);
    return true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFrame) {
    return {State, static_cast<int>(RoutineWait::Frame), 0, {}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return {State, static_cast<int>(RoutineWait::Seconds), wait.Seconds, {}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    // Release gives up a raw pointer; owning it here frees the function once its content has moved
    // into the awaiter.
    std::unique_ptr<std::function<bool()>> condition(wait.Release());
    return {State, static_cast<int>(RoutineWait::Until), 0, std::move(*condition)};
}

Routine::JoinAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    return {State, handle.State()};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return {State, child.Release()};
}

bool RoutineHandle::IsRunning() const { return state_ && state_->Wait != RoutineWait::Done; }

bool RoutineHandle::IsFinished() const { return state_ && state_->Finished; }

void RoutineHandle::Stop() {
    if (!state_ || state_->Wait == RoutineWait::Done) return;
    // Only marks the state: the routine may be stopping itself, so its frame is left for Sweep.
    state_->Stopped = true;
    state_->Wait = RoutineWait::Done;
}

bool RoutineState::OwnerAlive() const {
    // OwnerPtr is only tested for null here; the weak token tells whether the object still lives.
    if (!OwnerPtr) return true;
    auto life = Owner.lock();
    return life && !life->Destroyed;
}

RoutineState::~RoutineState() {
    if (Coroutine) Coroutine.destroy();
}

}  // namespace engine
