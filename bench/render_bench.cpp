// Drawing a frame of the first level mid-run at 540×960 on Mesa's software renderer: mean and 99th-percentile time of
// the renderer's work (finished on the GPU side too), and the heap allocations a frame makes once warm.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "allocation_counter.h"
#include "desktop/offscreen_context.h"
#include "desktop/scene_renderer.h"
#include "desktop/window.h"
#include "frame_bench_main.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/screen/screen.h"
#include "support/virtual_display.h"

namespace {

// Obtains an OpenGL context, plays the game into its first level with scripted input, then draws
// that moment over and over. The engine is not stepped inside the timed loop, so all iterations
// draw the same world state. The context has to exist before the renderer is created and must
// outlive it, which fixes the order of set-up and teardown.
constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Width = 540;
constexpr int Height = 960;

void LevelFrameRender(benchmark::State& state) {
    // The software renderer even where a GPU is present, so that runs compare from machine to machine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string problem;
    std::unique_ptr<Desktop::Window> window;
    if (EvorunTest::VirtualDisplay::Export()) {
        Desktop::WindowOptions options;
        options.width = Width;
        options.height = Height;
        options.hidden = true;
        options.vsync = false;
        window = Desktop::Window::Open(options, problem);
    } else {
        problem = EvorunTest::VirtualDisplay::Problem();
    }
    std::unique_ptr<Desktop::OffscreenContext> offscreen;
    std::string offscreenProblem;
    // The offscreen context is tried only when there is no window. If both fail, the benchmark is
    // skipped with both reasons in its message.
    if (!window && !(offscreen = Desktop::OffscreenContext::Open(offscreenProblem))) {
        state.SkipWithError(("no OpenGL context: " + problem + "; " + offscreenProblem).c_str());
        return;
    }
    auto renderer = std::make_unique<Desktop::SceneRenderer>();

    Engine::Debug::SetEchoToStandardError(false);
    Engine::Runtime::Reset();
    Engine::Screen::SetSize(Width, Height);
    Engine::Resources::SetRoot(EVORUN_RESOURCES);
    Engine::ProjectSettings::LoadFromResources();
    Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
    Engine::SceneManager::LoadSceneImmediate(0);
    // 150 frames are 2.5 simulated seconds, enough to get past start-up before the press.
    Engine::Runtime::StepFrames(150, FrameTime);
    // Press the play button and steer a little: the creature is two seconds into its run, mid-level.
    Engine::InputScript::Press({Width / 2.0f, Height * 0.4f});
    // The drag goes right from x = 270 to 351, then back left to 243, at a constant height of 384.
    Engine::InputScript::MoveTo({Width * 0.65f, Height * 0.4f}, 40);
    Engine::InputScript::MoveTo({Width * 0.45f, Height * 0.4f}, 60);
    Engine::InputScript::Release();
    Engine::Runtime::StepFrames(120, FrameTime);
    // Ten untimed draws let first-use work happen early, and the glFinish after them keeps pending
    // GPU work out of the first sample.
    for (int i = 0; i < 10; ++i)
        renderer->Render(Width, Height);
    glFinish();

    std::vector<double> times;
    // Reserved before the allocation counter is read, and the loop stops recording once the
    // capacity is full, so storing samples never adds to the count.
    times.reserve(100000);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) {
        const double start = Desktop::Window::Now();
        renderer->Render(Width, Height);
        // Blocks until the GPU has finished; without it the sample would cover little more than
        // issuing the commands.
        glFinish();
        const double seconds = Desktop::Window::Now() - start;
        if (times.size() < times.capacity())
            times.push_back(seconds);
        // The registration uses manual time, so this value is what the library reports and uses to
        // decide how long to run.
        state.SetIterationTime(seconds);
    }
    const long long allocations = BenchSupport::Allocations() - before;
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times)
        sum += t;
    if (!times.empty()) {
        state.counters["mean_ms"] = 1000.0 * sum / static_cast<double>(times.size());
        // The samples are sorted, so the index picks the percentile: with 200 of them it is 198,
        // the second slowest.
        state.counters["p99_ms"] = 1000.0 * times[std::min(times.size() - 1, times.size() * 99 / 100)];
    }
    state.counters["draw_calls"] = renderer->Stats().drawCalls;
    // The lower bound of one avoids a division by zero when no iteration ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    Engine::Runtime::Reset();
    // The renderer goes first, while the context that its OpenGL objects belong to still exists.
    renderer.reset();
    window.reset();
    offscreen.reset();
}
BENCHMARK(LevelFrameRender)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

} // namespace

EVORUN_FRAME_BENCHMARK_MAIN()
