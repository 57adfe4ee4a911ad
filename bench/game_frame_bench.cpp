// The shipped game scene: a steady frame against an empty one, its UI layout with nothing changed against a full
// layout, loads of the game scene and of a level against reading their files, and component look-ups against
// the dynamic_cast walk they replaced. Heap allocations are counted, not asserted.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "allocation_counter.h"
#include "frame_bench_main.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"

namespace {

// Measures frames, layouts, loads and component look-ups, each beside a cheaper or older way of
// doing the work. StartEngine prepares resources, settings and the scene source, and StartGame
// goes on to run the game until it is steady; the look-up pair needs only a bare object. The
// engine's state is global, so every benchmark begins from a runtime reset. Those that report
// allocations read the counter just before their loop and pass that reading to ReportAllocations
// after it.
constexpr float FrameTime = 1.0f / 60.0f;
const char* const LevelTemplate = "templates/levels/level_01.template.json";

// Call this after the loop, when the iteration count is final. Everything allocated since before
// was read is charged to the iterations: 3000 allocations over 1000 iterations read as 3.
void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_iteration"] =
        static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations());
}

void StartEngine() {
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Runtime::Reset();
    // The root has to be set before the project settings are loaded from the resources, and the
    // scene source before any scene is loaded.
    Engine::Resources::SetRoot(EVORUN_RESOURCES);
    Engine::ProjectSettings::LoadFromResources();
    Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
}

/// The bootstrap scene hands over to the game scene after its steps; then everything settles.
void StartGame() {
    StartEngine();
    Engine::SceneManager::LoadSceneImmediate(0);
    // 240 frames of 1/60 s are four simulated seconds, all outside the timing.
    Engine::Runtime::StepFrames(240, FrameTime);
}

void EmptyFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    // A few frames before the counter is read keep first-frame work out of the figures.
    Engine::Runtime::StepFrames(10, FrameTime);
    long long before = BenchSupport::Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    ReportAllocations(state, before);
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void SteadyGameFrame(benchmark::State& state) {
    StartGame();
    long long before = BenchSupport::Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    ReportAllocations(state, before);
    Engine::Runtime::Reset();
}
BENCHMARK(SteadyGameFrame)->Unit(benchmark::kMicrosecond);

void LayoutNothingChanged(benchmark::State& state) {
    StartGame();
    long long before = BenchSupport::Allocations();
    // The engine is not stepped between calls, so no game code runs that could change a rect.
    for (auto _ : state)
        Engine::Canvas::UpdateLayouts();
    ReportAllocations(state, before);
    Engine::Runtime::Reset();
}
BENCHMARK(LayoutNothingChanged)->Unit(benchmark::kMicrosecond);

// Every rect laid out again, as after a change of the screen size.
void LayoutEverything(benchmark::State& state) {
    StartGame();
    for (auto _ : state) {
        // Marking the rects is timed together with the layout it forces.
        Engine::RectTransform::InvalidateAll();
        Engine::Canvas::UpdateLayouts();
    }
    Engine::Runtime::Reset();
}
BENCHMARK(LayoutEverything)->Unit(benchmark::kMicrosecond);

// Reads the file anew on each call, with the path taken relative to the resource root, which is
// why the parse benchmarks call StartEngine first. A file that cannot be opened gives an empty
// string, and nlohmann::json::parse throws on that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(Engine::Resources::FullPath(path));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void LoadGameScene(benchmark::State& state) {
    StartEngine();
    for (auto _ : state) {
        // Without this, later iterations could reuse cached resources and would no longer measure
        // a full load.
        Engine::Resources::ClearCache();
        Engine::SceneManager::LoadSceneImmediate(1);
    }
    Engine::Runtime::Reset();
}
BENCHMARK(LoadGameScene)->Unit(benchmark::kMillisecond);

void ParseGameSceneFile(benchmark::State& state) {
    StartEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(ReadFile("scenes/game.scene.json")));
}
BENCHMARK(ParseGameSceneFile)->Unit(benchmark::kMillisecond);

void LoadLevel(benchmark::State& state) {
    StartEngine();
    // The game scene is loaded once, untimed, so that the loop measures the level alone.
    Engine::SceneManager::LoadSceneImmediate(1);
    for (auto _ : state) {
        Engine::Resources::ClearCache();
        Engine::SceneObject* level =
            Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>(LevelTemplate));
        // Removes the level before the next pass, so that copies do not pile up in the scene. The
        // time this takes is part of the result.
        Engine::Object::DestroyImmediate(level);
    }
    Engine::Runtime::Reset();
}
BENCHMARK(LoadLevel)->Unit(benchmark::kMillisecond);

void ParseLevelFile(benchmark::State& state) {
    StartEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(ReadFile(LevelTemplate)));
}
BENCHMARK(ParseLevelFile)->Unit(benchmark::kMillisecond);

// Ten components, the one asked for last.
struct Part : Engine::Behaviour {};
struct Wanted : Engine::Behaviour {};
[[maybe_unused]] const Reflect::Registrar registrations[] = {
    Reflect::Class<Part>("Bench::Part").Base<Engine::Behaviour>(),
    Reflect::Class<Wanted>("Bench::Wanted").Base<Engine::Behaviour>(),
};

Engine::SceneObject* TenComponents() {
    Engine::Runtime::Reset();
    Engine::SceneObject* o = Engine::SceneObject::Create("Ten");
    // Eight Parts and one Wanted make nine; the Transform that each object carries is the tenth.
    for (int i = 0; i < 8; ++i)
        o->AddComponent<Part>();
    o->AddComponent<Wanted>();
    return o;
}

void GetComponentOfTen(benchmark::State& state) {
    Engine::SceneObject* o = TenComponents();
    long long before = BenchSupport::Allocations();
    for (auto _ : state) {
        // The compiler must assume that o may have changed here, so it cannot do the look-up once
        // and reuse the answer for all iterations.
        benchmark::DoNotOptimize(o);
        benchmark::DoNotOptimize(o->GetComponent<Wanted>());
    }
    ReportAllocations(state, before);
    Engine::Runtime::Reset();
}
BENCHMARK(GetComponentOfTen);

// The look-up as a walk of dynamic_casts.
void DynamicCastOfTen(benchmark::State& state) {
    Engine::SceneObject* o = TenComponents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(o);
        Wanted* found = nullptr;
        // Each failed cast sets found back to null, so it is non-null after the walk only if the
        // loop stopped at a match.
        for (Engine::Component* c : o->Components())
            if ((found = dynamic_cast<Wanted*>(c)))
                break;
        benchmark::DoNotOptimize(found);
    }
    Engine::Runtime::Reset();
}
BENCHMARK(DynamicCastOfTen);

} // namespace

EVORUN_FRAME_BENCHMARK_MAIN()
