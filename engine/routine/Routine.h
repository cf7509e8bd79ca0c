#pragma once
// Cooperative routines on C++20 coroutines. A routine is a function returning
// Routine that co_awaits the waits below. Starting it on an owner runs it at once up
// to its first wait; the engine resumes it on later frames; it stops for good when
// its owner is destroyed.
//
//   Routine FadeOut() {
//       co_await WaitForSeconds{0.5};          // scaled time
//       co_await WaitForFrame{};               // the next frame
//       co_await WaitUntil{[&] { return done; }};
//       co_await OtherRoutine();               // runs it on the same owner, waits for it
//       co_await someHandle;                   // waits for a routine started earlier
//   }

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

struct RoutineState;
class RoutineHandle;

// Resumes on the next frame.
struct WaitForFrame {};
// Resumes on the first frame at which Seconds of scaled time have passed since the
// end of the frame that started the wait.
struct WaitForSeconds {
    double Seconds = 0;
};
// Resumes on the first later frame at which the condition holds (tested once a frame).
// Meant only to be awaited: `co_await WaitUntil{[&] { return ready; }};`.
//
// GCC 12 destroys a lambda written inside a co_await expression twice. That is
// harmless for a lambda that captures only references or plain values, and corrupts
// memory for one that owns state (a captured std::shared_ptr, std::string, ...), so
// such a condition must be named first:
//   auto ready = [request] { return request->IsDone(); };
//   co_await WaitUntil{ready};
class WaitUntil {
public:
    template <class F>
    WaitUntil(F&& condition) : condition_(new std::function<bool()>(std::forward<F>(condition))) {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "name a condition that owns state before awaiting it (see WaitUntil)");
    }

    // Hands the condition over; called once, by the routine that awaits this.
    std::function<bool()>* Release() const { return condition_; }

private:
    // Kept behind a plain pointer so that this object itself is trivially destructible.
    std::function<bool()>* condition_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Suspends the routine with a wait recorded in its state.
    struct WaitAwaiter {
        RoutineState* State;
        int Kind;
        double Seconds;
        std::function<bool()> Condition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };
    // Waits for another routine; continues at once when it has already ended.
    struct JoinAwaiter {
        RoutineState* State;
        std::shared_ptr<RoutineState> Target;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };
    // Starts a child routine on the same owner and waits for it.
    struct ChildAwaiter {
        RoutineState* State;
        Handle Child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* State = nullptr;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Error = std::current_exception(); }

        WaitAwaiter await_transform(WaitForFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitUntil wait);
        JoinAwaiter await_transform(const RoutineHandle& handle);
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up the coroutine to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// A started routine, as its starter sees it. Empty when default-made.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    // True when the routine ran to its end (not when it was stopped).
    bool IsFinished() const;
    // Stops the routine; it is never resumed again. Waiters on it continue.
    void Stop();
    bool IsEmpty() const { return !state_; }

    const std::shared_ptr<RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
