// One frame of the creature's track motion (forward run, track sample, heading, steering with the bridge-box
// overlap query, body yaw) once warm: its cost, and the heap allocations it makes (it fails on any); and a whole
// running game frame for comparison.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "frame_bench_main.h"
#include "platform/engine/application/application.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/spline/spline_path.h"
#include "player/motion/bridge_collider.h"
#include "player/motion/movement_data.h"
#include "player/motion/player_motion_controller.h"
#include "tutorials/level_add_ons.h"

namespace {

namespace Motion = Core::Player::Motion;
using Engine::SceneObject;
using Engine::Vector3;

constexpr float FrameTime = 1.0f / 60.0f;
/// Sections of a winding track, each a spline of several curves, with bridge rails alongside.
constexpr int Sections = 8;
constexpr int NodesPerSection = 40;
constexpr float NodeSpacing = 10.0f;

struct Track {
    Motion::PlayerMotionController* controller = nullptr;
    Motion::SplineMotionDetector* detector = nullptr;
};

Track Build() {
    Engine::Runtime::Reset();
    std::vector<Motion::SplineMotionDetector::SplineSection> sections;
    float z = 0.0f;
    for (int s = 0; s < Sections; ++s) {
        auto* spline = SceneObject::Create("Section")->AddComponent<Spline::SplinePath>();
        for (int i = 0; i < NodesPerSection; ++i, z += NodeSpacing) {
            const float x = (i % 2 == 0) ? -2.0f : 2.0f;
            spline->AddNode({{x, 0.0f, z}, {x, 0.0f, z + NodeSpacing / 3.0f}});
        }
        z -= NodeSpacing; // the next section starts where this one ends
        Motion::SplineMotionDetector::SplineSection section;
        section.SplineMain = spline;
        sections.push_back(section);
    }
    const int bridgeLayer = Engine::ProjectSettings::Current().LayerIndex("BridgeCollider");
    for (float side : {-5.0f, 5.0f}) {
        for (float at = 0.0f; at < z; at += 50.0f) {
            SceneObject* rail = SceneObject::Create("Rail");
            rail->SetLayer(bridgeLayer);
            rail->GetTransform()->SetPosition({side, 0.75f, at + 25.0f});
            rail->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 1.5f, 50.0f});
            rail->AddComponent<Motion::BridgeCollider>();
        }
    }

    auto* movement = SceneObject::Create("Input")->AddComponent<Motion::MovementData>();
    movement->IsStopped = false;
    movement->SetSidewaysDelta(0.4f);
    movement->deltaDrag = 0.3f;

    SceneObject* root = SceneObject::Create("Player");
    root->SetActive(false);
    auto* controller = root->AddComponent<Motion::PlayerMotionController>();
    auto* detector = root->AddComponent<Motion::SplineMotionDetector>();
    detector->Splines = std::move(sections);
    auto* straight = root->AddComponent<Motion::StraightMover>();
    auto* sideways = root->AddComponent<Motion::SidewaysMover>();
    auto* trajectory = root->AddComponent<Motion::PlayerTrajectoryRotator>();
    auto* rotation = root->AddComponent<Motion::PlayerRotation>();
    straight->Construct(detector);
    sideways->Construct(movement);
    controller->Construct(detector, straight, sideways, rotation, trajectory, nullptr, nullptr);
    root->SetActive(true);
    controller->SetPlayerPivot(SceneObject::Create("Pivot", root)->GetTransform());
    // Sets the frame time the step reads.
    Engine::Runtime::Step(FrameTime);
    for (int i = 0; i < 120; ++i)
        controller->MotionStep();
    return {controller, detector};
}

void MotionStep(benchmark::State& state) {
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Resources::SetRoot(EVORUN_RESOURCES);
    Engine::ProjectSettings::LoadFromResources();
    Track track = Build();
    long long allocations = 0;
    for (auto _ : state) {
        if (track.detector->SplineNumber() >= Sections) {
            state.PauseTiming();
            track = Build();
            state.ResumeTiming();
        }
        const long long before = BenchSupport::Allocations();
        track.controller->MotionStep();
        allocations += BenchSupport::Allocations() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations > 0)
        state.SkipWithError("the motion step allocated on the heap once warm");
    Engine::Runtime::Reset();
}
BENCHMARK(MotionStep)->Unit(benchmark::kMicrosecond);

// A whole frame of the shipped game while the creature runs its first level (after the start-up steps, a press on
// the drag area and a drag held still), beside the idle game frame of game_frame_bench. The allocations are
// counted, not refused: the rest of the frame has its own, and the jump's effects are instantiated when it happens.
// The first level's tutorial is left out, as --skip-tutorials does: it would hold the creature still.
void RunningLevelFrame(benchmark::State& state) {
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Runtime::Reset();
    Engine::Resources::SetRoot(EVORUN_RESOURCES);
    Engine::ProjectSettings::LoadFromResources();
    Engine::Application::SetPlaying(true);
    Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
    Core::LevelSystem::LevelAddOns::SetTutorialsSkipped(true);
    Engine::SceneManager::LoadSceneImmediate(0);
    Engine::Runtime::StepFrames(90, FrameTime);
    Engine::InputScript::Press({540.0f, 800.0f});
    Engine::InputScript::MoveTo({600.0f, 800.0f}, 10);
    Engine::Runtime::StepFrames(120, FrameTime);
    auto* controller = Engine::SceneManager::FindObjectOfType<Motion::PlayerMotionController>();
    if (!controller || !controller->IsMotionRunning()) {
        state.SkipWithError("the creature did not start running");
        Core::LevelSystem::LevelAddOns::SetTutorialsSkipped(false);
        return;
    }
    const long long before = BenchSupport::Allocations();
    int frames = 0;
    for (auto _ : state) {
        // 3000 frames run the whole track; past its end the motion still runs its steps.
        Engine::Runtime::Step(FrameTime);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(frames);
    Engine::Runtime::Reset();
    Core::LevelSystem::LevelAddOns::SetTutorialsSkipped(false);
}
BENCHMARK(RunningLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

EVORUN_FRAME_BENCHMARK_MAIN()
