// The frame loop.
#include "platform/engine/core/runtime.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/detail/object_store.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"

namespace Engine {
namespace {

// Drives the game frame by frame: `Step` advances the clock, then runs starts, fixed steps, input,
// updates, routines, delayed calls, late updates and render hooks, and finally queued destructions
// and scene loads. The lists it works on live in one static `RuntimeState`. Callbacks may change
// the update, delayed call and hook lists while these are walked, so additions wait outside the
// walked range and removals only blank or mark an entry. Enabled behaviours join the update list
// in `MergePending` and get updates only once `RunStarts` has started them.
struct StartEntry {
    Ref<Behaviour> behaviour;
    int order;
    std::uint64_t sequence;
};

// A delayed call. `due` is in scaled time, and a `repeatRate` of 0 or less means that it runs
// once.
struct InvokeEntry {
    Ref<Behaviour> owner;
    void (Behaviour::*method)();
    float due;
    float repeatRate;
    bool cancelled;
};

struct Hook {
    int id;
    FramePhase phase;
    // Shared so that the hook running keeps its function alive while the list changes under it.
    std::shared_ptr<const std::function<void()>> fn;
    bool removed = false;
};

struct RuntimeState {
    // Behaviours between enable and disable, sorted by execution order; null entries are removed ones.
    std::vector<Behaviour*> active;
    // Behaviours enabled since the last merge, kept apart so that `active` does not shift under a
    // running update pass.
    std::vector<Behaviour*> pendingActive;
    bool activeDirty = false;
    std::vector<StartEntry> starts;
    std::vector<StartEntry> startBatch;
    std::vector<InvokeEntry> invokes;
    int invokeDepth = 0;
    std::vector<Hook> hooks;
    /// Hook passes running; while one runs, removed hooks are only marked and added ones wait for the next.
    int hookDepth = 0;
    std::vector<std::pair<int, std::function<void()>>> resetHooks;
    int nextHookId = 1;
    std::uint64_t wakeSequence = 0;
    Ref<Component> running;
};

RuntimeState& R() {
    static RuntimeState r;
    return r;
}

// Frame times that add up to the fixed step can leave the accumulator a hair short of it in single precision;
// without the tolerance such a frame would run no fixed step and the next one two.
constexpr float FixedStepTolerance = 1e-6f;

} // namespace

Component* Runtime::RunningComponent() {
    return R().running.Get();
}

// Scopes nest: the destructor puts the previous component back, so a callback that sets off
// another one is current again afterwards.
Runtime::RunningScope::RunningScope(Component* component) : _previous(R().running) {
    R().running = component;
}

Runtime::RunningScope::~RunningScope() {
    R().running = _previous;
}

std::uint64_t Runtime::NextWakeSequence() {
    return ++R().wakeSequence;
}

void Runtime::Register(Behaviour* b) {
    // `_updateIndex` tells where a behaviour stands: an index into `active`, waiting in
    // `pendingActive`, or in neither. Registering twice therefore adds it once.
    if (b->_updateIndex != Behaviour::NotUpdated)
        return;
    b->_updateIndex = Behaviour::WaitingToJoinUpdates;
    R().pendingActive.push_back(b);
    R().activeDirty = true;
}

void Runtime::Unregister(Behaviour* b) {
    auto& r = R();
    if (b->_updateIndex >= 0) {
        // Blanked, not erased: erasing would shift the later entries, making their stored indices
        // wrong and an update pass skip one.
        r.active[static_cast<std::size_t>(b->_updateIndex)] = nullptr;
        r.activeDirty = true;
    } else if (b->_updateIndex == Behaviour::WaitingToJoinUpdates) {
        std::erase(r.pendingActive, b);
    }
    b->_updateIndex = Behaviour::NotUpdated;
}

void Runtime::MergePending() {
    auto& r = R();
    if (!r.activeDirty)
        return;
    r.activeDirty = false;
    // Must come before the search below, whose comparison dereferences the entries.
    std::erase(r.active, nullptr);
    for (Behaviour* b : r.pendingActive) {
        // Goes behind entries of equal order, so ties keep the order of registration: with orders
        // 0, 0, 5 in the list, a new 0 lands at index 2.
        auto pos = std::upper_bound(r.active.begin(), r.active.end(), b, [](const Behaviour* x, const Behaviour* y) {
            return x->_executionOrder < y->_executionOrder;
        });
        r.active.insert(pos, b);
    }
    r.pendingActive.clear();
    // Erasing and inserting both move entries, and `Unregister` relies on these indices.
    for (std::size_t i = 0; i < r.active.size(); ++i)
        r.active[i]->_updateIndex = static_cast<int>(i);
}

void Runtime::QueueStart(Behaviour* b) {
    b->_startQueued = true;
    R().starts.push_back(StartEntry{Ref<Behaviour>(b), b->_executionOrder, b->_wakeSequence});
}

void Runtime::RunStarts() {
    auto& r = R();
    // Components woken during these calls join the same pass.
    while (!r.starts.empty()) {
        r.startBatch.clear();
        // `Start` calls may queue more entries, so the batch walked is a separate list. Newcomers
        // form the next batch: even one with a lower order runs after the whole current batch.
        r.startBatch.swap(r.starts);
        std::stable_sort(r.startBatch.begin(), r.startBatch.end(), [](const StartEntry& a, const StartEntry& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        for (StartEntry& e : r.startBatch) {
            Behaviour* b = e.behaviour.Get();
            if (!b || b->_started)
                continue;
            b->_startQueued = false;
            if (!b->IsActiveAndEnabled() || b->IsDestroying())
                continue; // queued again when enabled
            // Set before the call, so that a second entry for this behaviour, queued from within
            // its own `Start`, is skipped.
            b->_started = true;
            b->RunCallback("Start", [b] { b->Start(); });
        }
    }
}

void Runtime::RunUpdates(UpdatePass pass) {
    MergePending();
    auto& r = R();
    // Behaviours enabled during the pass stay pending until the next one. The second bound in the
    // loop covers a list that gets shorter during a callback, as `Reset` makes it.
    const std::size_t count = r.active.size();
    for (std::size_t i = 0; i < count && i < r.active.size(); ++i) {
        Behaviour* b = r.active[i];
        // Null if disabled since the merge; not yet started if enabled after this frame's
        // `RunStarts`.
        if (!b || !b->_started)
            continue;
        switch (pass) {
        case UpdatePass::Fixed:
            b->RunCallback("FixedUpdate", [b] { b->FixedUpdate(); });
            break;
        case UpdatePass::Frame:
            b->RunCallback("Update", [b] { b->Update(); });
            break;
        case UpdatePass::Late:
            b->RunCallback("LateUpdate", [b] { b->LateUpdate(); });
            break;
        }
    }
}

void Runtime::ScheduleInvoke(Behaviour* owner, MethodKey method, float delay, float repeatRate) {
    R().invokes.push_back(
        InvokeEntry{Ref<Behaviour>(owner), method, Time::GetTime() + std::max(0.0f, delay), repeatRate, false});
}

void Runtime::CancelInvokes(const Behaviour* owner, MethodKey method, bool all) {
    auto& r = R();
    for (InvokeEntry& e : r.invokes)
        if (e.owner.Get() == owner && (all || e.method == method))
            e.cancelled = true;
    // During `RunInvokes` the entries are only marked, as erasing would shift those it has yet to
    // visit.
    if (r.invokeDepth == 0)
        std::erase_if(r.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

bool Runtime::HasInvoke(const Behaviour* owner, MethodKey method) {
    for (const InvokeEntry& e : R().invokes)
        if (!e.cancelled && e.owner.Get() == owner && e.method == method)
            return true;
    return false;
}

void Runtime::RunInvokes() {
    auto& r = R();
    ++r.invokeDepth;
    // Calls scheduled by the calls below wait for the next pass, even with a delay of 0.
    const std::size_t count = r.invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry& e = r.invokes[i];
        if (e.cancelled)
            continue;
        Behaviour* owner = e.owner.Get();
        if (!owner) {
            e.cancelled = true;
            continue;
        }
        if (Time::GetTime() < e.due)
            continue;
        // Copied, and the entry updated, before the call: the method may schedule more, which can
        // reallocate the list and leave `e` dangling.
        MethodKey method = e.method;
        // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with a
        // rate of 0.5 and run at 1.02, it is next due at 1.5. After a long frame it catches up by
        // one call per pass.
        if (e.repeatRate > 0.0f)
            e.due += e.repeatRate;
        else
            e.cancelled = true;
        owner->RunCallback("a delayed call", [owner, method] { (owner->*method)(); });
    }
    --r.invokeDepth;
    std::erase_if(r.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = R().nextHookId++;
    R().hooks.push_back(Hook{id, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
    return id;
}

void Runtime::RemoveHook(int id) {
    RuntimeState& r = R();
    if (r.hookDepth > 0) {
        for (Hook& h : r.hooks)
            if (h.id == id)
                h.removed = true;
    } else {
        std::erase_if(r.hooks, [id](const Hook& h) { return h.id == id; });
    }
    // Both kinds of hook draw their ids from one counter, so an id belongs to one list at most.
    std::erase_if(R().resetHooks, [id](const auto& h) { return h.first == id; });
}

int Runtime::AddResetHook(std::function<void()> hook) {
    int id = R().nextHookId++;
    R().resetHooks.emplace_back(id, std::move(hook));
    return id;
}

void Runtime::RunHooks(FramePhase phase) {
    RuntimeState& r = R();
    // Platform systems call game code from here (tween callbacks, pointer events); a throw stops at its hook.
    // A hook may add or remove hooks: the walk goes by index over the hooks there at its start, holding the
    // running function, and removed hooks leave the list once no pass runs.
    const std::size_t count = r.hooks.size();
    ++r.hookDepth;
    for (std::size_t i = 0; i < count; ++i) {
        if (r.hooks[i].phase != phase || r.hooks[i].removed)
            continue;
        const std::shared_ptr<const std::function<void()>> fn = r.hooks[i].fn;
        CallbackGuard::Run(nullptr, "a frame hook", *fn);
    }
    if (--r.hookDepth == 0)
        std::erase_if(r.hooks, [](const Hook& h) { return h.removed; });
}

void Runtime::Step(float realElapsed) {
    Time::State& t = Time::Get();
    // The cap also limits how many fixed steps a stall can cause: with a maximum of 0.1, a pause
    // of 2 seconds counts as 0.1.
    float unscaled = std::clamp(realElapsed, 0.0f, t.maximumDeltaTime);
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaled;
    ++t.frameCount;

    // Comes before every update pass, so that behaviours queued by now get `Start` ahead of their
    // first update of either kind.
    RunStarts();

    if (t.timeScale > 0.0f) {
        t.fixedAccumulator += t.deltaTime;
        // With a step of 0.02, an accumulator of 0.05 runs two steps and carries about 0.01 over.
        // The tolerance can leave it slightly below 0, which the next frame makes up.
        while (t.fixedAccumulator + FixedStepTolerance >= t.fixedDeltaTime) {
            t.fixedAccumulator -= t.fixedDeltaTime;
            t.inFixedStep = true;
            RunUpdates(UpdatePass::Fixed);
            RunHooks(FramePhase::FixedStep);
            RoutineScheduler::Run(RoutineWait::FixedStep);
            t.inFixedStep = false;
        }
    }

    RunHooks(FramePhase::BeforeInput);
    Input::BeginFrame();
    RunHooks(FramePhase::Input);

    RunUpdates(UpdatePass::Frame);

    RoutineScheduler::Run(RoutineWait::NextFrame);
    RunInvokes();

    RunHooks(FramePhase::AfterRoutines);

    RunUpdates(UpdatePass::Late);
    RunHooks(FramePhase::AfterLateUpdate);
    RoutineScheduler::Run(RoutineWait::EndOfFrame);

    RunHooks(FramePhase::Render);

    // Placed after the render hooks, so an object queued by `Destroy` during the phases above
    // still resolves through all of them.
    ObjectStore::Instance().ProcessQueue(t.time);
    SceneManager::ProcessPendingLoad();
    RunHooks(FramePhase::FrameEnd);
}

void Runtime::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i)
        Step(frameTime);
}

void Runtime::Reset() {
    RoutineScheduler::Reset();
    // Teardown can still call into the runtime, for instance to unregister, so the lists are
    // emptied only afterwards.
    ObjectStore::Instance().Clear();
    auto& r = R();
    r.active.clear();
    r.pendingActive.clear();
    r.activeDirty = false;
    r.starts.clear();
    r.invokes.clear();
    r.wakeSequence = 0;
    Lifecycle::Reset();
    CallbackGuard::ResetCount();
    Time::Get() = Time::State{};
    Input::Reset();
    SceneManager::Reset();
    // Run last, when time, input and scenes are back at their defaults. Frame and reset hooks
    // themselves stay registered across a reset.
    for (auto& [id, hook] : r.resetHooks)
        hook();
}

} // namespace Engine
