// The platform's frame participants: within a phase, they run in the order they are added here.
#include "platform/frame/frame_participants.h"

#include "platform/ads/ad_mediation.h"
#include "platform/camera/camera_brain.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/physics/detail/physics_world.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/event_system.h"
#include "platform/social/social_client.h"
#include "platform/tween/detail/tween_manager.h"

namespace Frame {

// Connects the platform's systems to the engine's frame by adding their static functions as
// runtime hooks. The calls are grouped by phase, and their sequence inside a group is the running
// order, so moving a line changes behaviour. A static flag makes the installation happen once.
void FrameParticipants::Install() {
    static bool installed = false;
    // A second pass would add each hook again, and physics, for one, would step twice.
    if (installed)
        return;
    installed = true;
    using Engine::FramePhase;
    using Engine::Runtime;

    Runtime::AddHook(FramePhase::FixedStep, &Engine::PhysicsWorld::FixedStep);

    Runtime::AddHook(FramePhase::BeforeInput, &Engine::InputScript::PlayNextFrame);

    // UI events are processed before the social and ad deliveries that are due.
    Runtime::AddHook(FramePhase::Input, &Engine::EventSystem::Process);
    Runtime::AddHook(FramePhase::Input, &SocialSdk::SocialClient::DeliverDue);
    Runtime::AddHook(FramePhase::Input, &AdsSdk::AdMediation::DeliverDue);

    // Tweens advance first, then animators, then particles.
    Runtime::AddHook(FramePhase::AfterRoutines, &Tween::TweenManager::AdvanceFrame);
    Runtime::AddHook(FramePhase::AfterRoutines, &Engine::Animator::TickAll);
    Runtime::AddHook(FramePhase::AfterRoutines, &Engine::ParticleSystem::SimulateAll);

    // Layouts are updated before the cameras.
    Runtime::AddHook(FramePhase::AfterLateUpdate, &Engine::Canvas::UpdateLayouts);
    Runtime::AddHook(FramePhase::AfterLateUpdate, &CameraRig::CameraBrain::UpdateAll);
}

} // namespace Frame
