// The frame: time, Start calls, fixed steps, input, Update, routines, tweens, LateUpdate, rendering and
// destruction, in that order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/object.h"

namespace Engine {

class Behaviour;
class Component;

/// The places in the frame where systems other than behaviours take part, in frame order. The platform's own
/// systems are installed in one place, `Frame::FrameParticipants::Install`; hooks of one phase run in the order
/// they were added.
enum class FramePhase {
    FixedStep,       ///< in each fixed step, after FixedUpdate: physics and trigger messages
    BeforeInput,     ///< just before the keyboard and pointer state is updated: scripted input drivers
    Input,           ///< just after the keyboard and pointer state is updated: UI pointer events, SDK callbacks
    AfterRoutines,   ///< after the routines and delayed calls, before LateUpdate: tweens, animators, particles
    AfterLateUpdate, ///< after LateUpdate, before end-of-frame routines: UI layout, the camera brain
    Render,          ///< after end-of-frame routines, before destruction: drawing (desktop only)
    FrameEnd,        ///< after destruction and scene loads
};

/// The three passes over the enabled behaviours.
enum class UpdatePass {
    Fixed, ///< FixedUpdate, once per fixed step
    Frame, ///< Update, once per frame after input
    Late,  ///< LateUpdate, once per frame after the routines and tweens
};

class Runtime {
public:
    /// Advances one frame by `realElapsed` seconds of real time.
    static void Step(float realElapsed);
    /// Steps `frames` frames of `frameTime` seconds each.
    static void StepFrames(int frames, float frameTime);

    /// A hook runs every time its phase comes; the id removes it.
    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);
    /// Runs when the engine is reset (tests): platform systems clear their state here.
    static int AddResetHook(std::function<void()> hook);

    /// Destroys every object and clears time, routines, delayed calls, scenes and the count of caught exceptions.
    /// Hooks stay.
    static void Reset();

    /// The component whose callback (Awake, OnEnable, Start, an update pass, a delayed call, a routine step) runs
    /// right now, the innermost one; null between callbacks.
    static Component* RunningComponent();
    /// Marks a component's callback as running for the scope's lifetime.
    class RunningScope {
    public:
        explicit RunningScope(Component* component);
        ~RunningScope();
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        Ref<Component> _previous;
    };

private:
    // The behaviour's side of the update passes and delayed calls; only Behaviour calls these.
    friend class Behaviour;
    /// Behaviours between their enable and disable calls take part in the update passes.
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void QueueStart(Behaviour* b);
    static std::uint64_t NextWakeSequence();
    using MethodKey = void (Behaviour::*)();
    static void ScheduleInvoke(Behaviour* owner, MethodKey method, float delay, float repeatRate);
    static void CancelInvokes(const Behaviour* owner, MethodKey method, bool all);
    static bool HasInvoke(const Behaviour* owner, MethodKey method);

    static void RunStarts();
    static void RunUpdates(UpdatePass pass);
    static void RunInvokes();
    static void RunHooks(FramePhase phase);
    static void MergePending();
};

} // namespace Engine
