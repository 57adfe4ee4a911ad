// Frame cost of 10 000 running tweens, and the heap allocations they make once warm (counted, not asserted);
// single- and three-float tweens against tweeny's on the same work.
#include <array>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "allocation_counter.h"
#include "frame_bench_main.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace {
// Callers subtract two readings, so only the difference matters and the counter need not start
// from zero.
long long Allocations() {
    return BenchSupport::Allocations();
}
} // namespace

namespace {

// Also the size of the value arrays and the divisor of the per-tween counters, so both libraries
// do the same number of updates per iteration.
constexpr int TweenCount = 10000;
constexpr float FrameTime = 1.0f / 60.0f;

// Each tween gets a scene object of its own, and transforms[i] belongs to tween i.
std::vector<Engine::Transform*> MakeTransforms() {
    std::vector<Engine::Transform*> transforms;
    transforms.reserve(TweenCount);
    for (int i = 0; i < TweenCount; ++i)
        transforms.push_back(Engine::SceneObject::Create("t")->GetTransform());
    return transforms;
}

/// Allocations per frame after `warmFrames` frames, over the benchmark's own frames.
void ReportAllocations(benchmark::State& state, long long before) {
    // `before` must be read after the warm-up and right before the timed loop. 3 000 allocations
    // over 1 000 iterations give 3 per frame.
    state.counters["allocs_per_frame"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

void EmptyFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    // Whatever the first frames allocate once happens here and stays out of the count.
    Engine::Runtime::StepFrames(10, FrameTime);
    long long before = Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    ReportAllocations(state, before);
}
BENCHMARK(EmptyFrame);

// 10 000 endless yoyo moves, scales and float tweens, advanced once per frame.
void RunningTweens(benchmark::State& state) {
    Engine::Runtime::Reset();
    std::vector<Engine::Transform*> transforms = MakeTransforms();
    // Static because the tweens keep pointers into this array and are still running when the
    // function returns.
    static float values[TweenCount];
    for (int i = 0; i < TweenCount; ++i) {
        switch (i % 3) {
        case 0:
            // The durations differ from tween to tween, from 0.5 s at i = 0 to about 10.5 s at i =
            // 9999, so the moves do not all turn round in the same frame.
            Tween::Tweens::LocalMove(transforms[i], Engine::Vector3(1, 2, 3), 0.5f + 0.001f * static_cast<float>(i))
                .SetLoops(-1, Tween::LoopType::Yoyo);
            break;
        case 1:
            Tween::Tweens::Scale(transforms[i], 2.0f, 0.7f).SetLoops(-1).SetEase(Tween::Ease::OutElastic);
            break;
        default:
            // The lambdas copy this pointer. Capturing the loop's own variables by reference would
            // leave them dangling once the iteration ends.
            float* v = &values[i];
            Tween::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.3f)
                .SetLoops(-1, Tween::LoopType::Yoyo)
                .SetEase(Tween::Ease::InOutSine);
        }
    }
    Engine::Runtime::StepFrames(10, FrameTime);
    long long before = Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    ReportAllocations(state, before);
    // Read after the loop, so it shows how many tweens are still active at the end of the
    // measurement.
    state.counters["tweens"] = Tween::Tweens::ActiveCount();
}
BENCHMARK(RunningTweens)->Unit(benchmark::kMicrosecond);

// Each frame kills 1 000 of the 10 000 tweens and starts 1 000 new ones with callbacks.
void ChurningTweens(benchmark::State& state) {
    Engine::Runtime::Reset();
    std::vector<Engine::Transform*> transforms = MakeTransforms();
    std::vector<Tween::Handle> handles(TweenCount);
    static int completed = 0;
    // Puts a new tween in slot i and overwrites the handle there, so the old tween must be killed
    // first. The kill callback copies i because it can run long after this call has returned.
    auto start = [&](int i) {
        handles[i] = Tween::Tweens::LocalMoveY(transforms[i], 5.0f, 1.0f)
                         .SetDelay(0.01f)
                         .OnComplete([] { ++completed; })
                         .OnKill([i] { benchmark::DoNotOptimize(i); });
    };
    for (int i = 0; i < TweenCount; ++i)
        start(i);
    int next = 0;
    auto frame = [&] {
        // `next` carries on from frame to frame: the first frame replaces tweens 0 to 999, the
        // second 1000 to 1999, and after ten frames it wraps to 0. Each tween is thus killed after
        // about 0.17 s, well before its one-second move could finish.
        for (int k = 0; k < 1000; ++k, next = (next + 1) % TweenCount) {
            handles[next].Kill();
            start(next);
        }
        Engine::Runtime::Step(FrameTime);
    };
    // Twenty frames of 1 000 replace every tween twice before counting starts.
    for (int i = 0; i < 20; ++i)
        frame();
    long long before = Allocations();
    for (auto _ : state)
        frame();
    ReportAllocations(state, before);
}
BENCHMARK(ChurningTweens)->Unit(benchmark::kMicrosecond);

// The same work for both libraries: 10 000 in-out-sine tweens of one or three floats, each written to its own
// place every step; long enough that none ends while measured.
constexpr float LongDuration = 1000.0f;

void ReportPerUpdate(benchmark::State& state) {
    const double updates = static_cast<double>(state.iterations()) * TweenCount;
    // kIsRate divides the updates by the measured time and kInvert turns the result over, leaving
    // seconds per update. 100 iterations are 1 000 000 updates; if they take 0.02 s, the counter
    // is 20 ns. bench/results_table.cpp reads it by this name.
    state.counters["seconds_per_update"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OursSingleFloat(benchmark::State& state) {
    Engine::Runtime::Reset();
    static float values[TweenCount];
    long long beforeCreating = Allocations();
    for (int i = 0; i < TweenCount; ++i) {
        float* v = &values[i];
        Tween::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, LongDuration)
            .SetEase(Tween::Ease::InOutSine);
    }
    // Taken before any frame is stepped, so it holds the cost of creating the tweens and setting
    // their easing, and nothing from running them.
    state.counters["allocs_per_tween_created"] =
        static_cast<double>(Allocations() - beforeCreating) / static_cast<double>(TweenCount);
    // Two frames keep what the first steps allocate out of the per-frame count.
    Engine::Runtime::StepFrames(2, FrameTime);
    long long before = Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    ReportAllocations(state, before);
    ReportPerUpdate(state);
    Engine::Runtime::Reset();
}
// The function's name becomes the name of the run, and bench/results_table.cpp looks it up, so
// both have to change together.
BENCHMARK(OursSingleFloat)->Unit(benchmark::kMicrosecond);

void TweenySingleFloat(benchmark::State& state) {
    static float values[TweenCount];
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(TweenCount);
    // The duration is converted to thousandths: 1000 s becomes 1 000 000, in the same unit as the
    // step of 16 below. A tween would need 62 500 steps to reach its end.
    for (int i = 0; i < TweenCount; ++i)
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f)
                             .during(static_cast<std::uint32_t>(LongDuration * 1000.0f))
                             .via(tweeny::easing::sinusoidalInOut));
    for (auto _ : state) {
        for (int i = 0; i < TweenCount; ++i)
            values[i] = tweens[static_cast<std::size_t>(i)].step(16);
        // Nothing reads the values afterwards, so without this the compiler could drop the work
        // being timed.
        benchmark::DoNotOptimize(values);
    }
    ReportPerUpdate(state);
}
BENCHMARK(TweenySingleFloat)->Unit(benchmark::kMicrosecond);

void OursThreeFloats(benchmark::State& state) {
    Engine::Runtime::Reset();
    // One update here writes all three floats, so the time per update is per tween and not per
    // float.
    static Engine::Vector3 values[TweenCount];
    for (int i = 0; i < TweenCount; ++i) {
        Engine::Vector3* v = &values[i];
        Tween::Tweens::To([v] { return *v; }, [v](Engine::Vector3 x) { *v = x; }, Engine::Vector3(1, 2, 3),
                          LongDuration)
            .SetEase(Tween::Ease::InOutSine);
    }
    Engine::Runtime::StepFrames(2, FrameTime);
    long long before = Allocations();
    for (auto _ : state)
        Engine::Runtime::Step(FrameTime);
    ReportAllocations(state, before);
    ReportPerUpdate(state);
    Engine::Runtime::Reset();
}
BENCHMARK(OursThreeFloats)->Unit(benchmark::kMicrosecond);

void TweenyThreeFloats(benchmark::State& state) {
    // When its values share one type, tweeny returns them from step as a std::array, which is
    // stored here as it is.
    static std::array<float, 3> values[TweenCount];
    std::vector<tweeny::tween<float, float, float>> tweens;
    tweens.reserve(TweenCount);
    for (int i = 0; i < TweenCount; ++i)
        tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                             .to(1.0f, 2.0f, 3.0f)
                             .during(static_cast<std::uint32_t>(LongDuration * 1000.0f))
                             .via(tweeny::easing::sinusoidalInOut));
    for (auto _ : state) {
        for (int i = 0; i < TweenCount; ++i)
            values[i] = tweens[static_cast<std::size_t>(i)].step(16);
        benchmark::DoNotOptimize(values);
    }
    ReportPerUpdate(state);
}
BENCHMARK(TweenyThreeFloats)->Unit(benchmark::kMicrosecond);

} // namespace

EVORUN_FRAME_BENCHMARK_MAIN()
