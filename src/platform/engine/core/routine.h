// Routines: C++20 coroutines started on a behaviour that wait frames, seconds, predicates or other routines.
//
//     Engine::Routine Blink() {
//         co_await Engine::WaitSeconds{0.5f};
//         co_await Other();          // runs Other to completion first
//     }
//     StartRoutine(Blink());
//
// An exception that escapes a routine is logged as an error ("Unhandled exception in a routine of ...") and stops it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Behaviour;
struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle)
                _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    /// Awaiting a routine runs it to completion before the awaiting one goes on.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{_handle}; }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

/// The handle `StartRoutine` returns; 0 means nothing was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, FixedStep };

/// Suspends a routine; the scheduler resumes it when the wait is over.
struct RoutineWaitAwaiter {
    RoutineWait kind;
    float seconds = 0.0f;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after Update.
struct NextFrame {
    RoutineWaitAwaiter operator co_await() const { return {RoutineWait::NextFrame}; }
};
/// Scaled game seconds; frozen while the time scale is 0.
struct WaitSeconds {
    float seconds;
    RoutineWaitAwaiter operator co_await() const { return {RoutineWait::Seconds, seconds}; }
};
/// Unscaled seconds.
struct WaitRealSeconds {
    float seconds;
    RoutineWaitAwaiter operator co_await() const { return {RoutineWait::RealSeconds, seconds}; }
};
/// Checked once a frame after Update, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    RoutineWaitAwaiter operator co_await() const { return {RoutineWait::Until, 0.0f, predicate}; }
};
struct WaitWhile {
    std::function<bool()> predicate;
    RoutineWaitAwaiter operator co_await() const {
        auto p = predicate;
        return {RoutineWait::Until, 0.0f, [p] { return !p(); }};
    }
};
/// After LateUpdate of this frame.
struct EndOfFrame {
    RoutineWaitAwaiter operator co_await() const { return {RoutineWait::EndOfFrame}; }
};
/// After the next fixed step's physics.
struct FixedStep {
    RoutineWaitAwaiter operator co_await() const { return {RoutineWait::FixedStep}; }
};

/// One running routine; owned by the scheduler.
struct RoutineState {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    float until = 0.0f;
    std::function<bool()> predicate;
    int frame = 0;
    std::uint64_t tick = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Behaviour* owner);
    /// Resumes every routine whose wait is over: `NextFrame` covers the frame waits (next frame, scaled and
    /// unscaled seconds, predicates); `EndOfFrame` and `FixedStep` their own.
    static void Run(RoutineWait kind);
    static std::size_t Count();
    static void Reset();
};

} // namespace Engine
