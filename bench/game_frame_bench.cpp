// A frame of the shipped game scene once warm: its cost and the heap allocations it makes (counted, not asserted).
#include <memory>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "frame_bench_main.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

void SteadyGameFrame(benchmark::State& state) {
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Runtime::Reset();
    Engine::Resources::SetRoot(EVORUN_RESOURCES);
    Engine::ProjectSettings::LoadFromResources();
    Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
    Engine::SceneManager::LoadSceneImmediate(0);
    // The bootstrap scene hands over to the game scene after its steps; then let everything settle.
    Engine::Runtime::StepFrames(240, FrameTime);

    long long before = BenchSupport::Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    state.counters["allocs_per_frame"] =
        static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations());
    Engine::Runtime::Reset();
}
BENCHMARK(SteadyGameFrame)->Unit(benchmark::kMicrosecond);

} // namespace

EVORUN_FRAME_BENCHMARK_MAIN()
