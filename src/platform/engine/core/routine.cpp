// The routine scheduler.
#include "platform/engine/core/routine.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace Engine {
namespace {

// Keeps started routines in one list and resumes those whose wait has ended. `Start` takes over
// the coroutine frame and runs it at once up to its first wait; the awaiter records in the
// `RoutineState` what to wait for, and `Run`, called with a wait kind, asks `Due` and resumes the
// innermost coroutine. Finished entries may stay listed while a routine runs, so that states in
// use are not freed.
struct SchedulerState {
    std::vector<std::unique_ptr<RoutineState>> routines;
    std::uint64_t nextId = 1;
    std::uint64_t tick = 1;
    int depth = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

void Destroy(RoutineState& st) {
    if (st.root) {
        std::coroutine_handle<> root = st.root;
        // Cleared before the destroy call, since destructors in the frame may stop this routine
        // again. A child awaited as a temporary lives in its parent's frame and goes with it.
        st.root = {};
        root.destroy();
    }
    st.finished = true;
}

void Resume(RoutineState& st) {
    st.running = true;
    st.wait = RoutineWait::None;
    st.predicate = nullptr;
    ++S().depth;
    Runtime::RunningScope running(st.owner);
    st.leaf.resume();
    --S().depth;
    st.running = false;
    // Whether the root ended or a stop was requested during the run, the coroutine is suspended by
    // now, so its frame can be destroyed.
    if (st.finished || st.stopRequested)
        Destroy(st);
}

void Compact() {
    // At a depth above 0, erasing could free a state that an outer `Resume` still uses.
    if (S().depth == 0)
        std::erase_if(S().routines, [](const std::unique_ptr<RoutineState>& r) { return r->finished; });
}

bool Due(const RoutineState& st, RoutineWait kind, std::uint64_t phaseTick) {
    // A wait made during this pass is passed over: in pass 7, a routine that awaits `FixedStep`
    // again stores tick 7, and 7 >= 7 holds it for a later pass.
    if (st.finished || st.running || st.stopRequested || st.tick >= phaseTick)
        return false;
    switch (kind) {
    case RoutineWait::NextFrame:
        switch (st.wait) {
        case RoutineWait::NextFrame:
            return Time::FrameCount() > st.frame;
        case RoutineWait::Seconds:
            return Time::FrameCount() > st.frame && Time::GetTime() >= st.until;
        case RoutineWait::RealSeconds:
            return Time::FrameCount() > st.frame && Time::UnscaledTime() >= st.until;
        case RoutineWait::Until:
            return Time::FrameCount() > st.frame && st.predicate && st.predicate();
        default:
            return false;
        }
    // No later frame is needed here: `EndOfFrame` awaited in Update resumes in the same frame.
    default:
        return st.wait == kind;
    }
}

} // namespace

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation)
        return p.continuation;
    if (p.state)
        p.state->finished = true;
    // With no parent to continue, control returns to `Resume`, which destroys the frame.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    CallbackGuard::Report(state ? state->owner : nullptr, "a routine", std::current_exception());
    if (state)
        state->stopRequested = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineState* st = parent.promise().state;
    child.promise().state = st;
    child.promise().continuation = parent;
    // The scheduler resumes the leaf, so a wait inside the child returns straight to the child,
    // not to its parent.
    if (st)
        st->leaf = child;
    return child;
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* st = h.promise().state;
    if (!st)
        return;
    st->leaf = h;
    st->wait = kind;
    st->frame = Time::FrameCount();
    st->tick = S().tick;
    st->predicate = std::move(predicate);
    if (kind == RoutineWait::Seconds)
        st->until = Time::GetTime() + seconds;
    else if (kind == RoutineWait::RealSeconds)
        st->until = Time::UnscaledTime() + seconds;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    auto st = std::make_unique<RoutineState>();
    st->id = S().nextId++;
    st->owner = owner;
    st->root = h;
    st->leaf = h;
    h.promise().state = st.get();
    RoutineState* raw = st.get();
    S().routines.push_back(std::move(st));
    // Taken before the run: a routine that ends without waiting may be erased by `Compact`,
    // leaving `raw` dangling.
    RoutineHandle handle{raw->id};
    Resume(*raw);
    Compact();
    return handle;
}

namespace {

// A running routine is only marked: its frame is destroyed when it next suspends.
template <class Pred>
void StopWhere(Pred matches) {
    for (auto& st : S().routines) {
        if (st->finished || !matches(*st))
            continue;
        if (st->running)
            st->stopRequested = true;
        else
            Destroy(*st);
    }
    Compact();
}

} // namespace

void RoutineScheduler::Stop(RoutineHandle handle) {
    StopWhere([&](const RoutineState& st) { return st.id == handle.id; });
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    StopWhere([&](const RoutineState& st) { return st.owner == owner; });
}

void RoutineScheduler::Run(RoutineWait kind) {
    std::uint64_t phaseTick = ++S().tick;
    auto& list = S().routines;
    // Walked by index, as a resumed routine may start others and grow the list. The walk reaches
    // those too, but their tick keeps them from being due.
    for (std::size_t i = 0; i < list.size(); ++i) {
        RoutineState& st = *list[i];
        if (Due(st, kind, phaseTick))
            Resume(st);
    }
    Compact();
}

std::size_t RoutineScheduler::Count() {
    return static_cast<std::size_t>(
        std::count_if(S().routines.begin(), S().routines.end(), [](const auto& r) { return !r->finished; }));
}

void RoutineScheduler::Reset() {
    for (auto& st : S().routines)
        if (!st->running)
            Destroy(*st);
    // `nextId` keeps counting, so an old handle cannot match a later routine.
    S().routines.clear();
}

} // namespace Engine
