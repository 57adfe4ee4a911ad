// Injecting a subtree of 1 000 components with 3 collaborators each: time per component, cold (empty method
// caches) and warm, and the heap allocations of a warm injection (counted, not asserted; the goal is none).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "di/di.h"
#include "di/di_settings.h"
#include "di/resolution/injection.h"
#include "di/resources_bridge.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"

namespace {

using namespace Corvane::DIFramework;

// Compares container-driven injection of one fixed scene, with caches emptied or filled
// beforehand, with a direct loop that makes the same calls. Each benchmark builds the scene with
// MakeScene, adds up the allocations made around the injection alone, and hands the sum to Report
// before resetting the runtime. Report divides by ComponentCount, so that constant has to match
// the number of consumers MakeScene creates.
constexpr int ObjectCount = 100;
constexpr int ComponentsPerObject = 10;
constexpr int ComponentCount = ObjectCount * ComponentsPerObject;
constexpr int ParametersPerComponent = 3;

struct IFirst {
    virtual ~IFirst() = 0;
};
// A pure virtual destructor still needs a body, because the destructor of a derived class calls
// it; without this line the program does not link.
IFirst::~IFirst() = default;
struct ISecond {
    virtual ~ISecond() = 0;
};
ISecond::~ISecond() = default;
struct IThird {
    virtual ~IThird() = 0;
};
IThird::~IThird() = default;

struct First : Engine::Behaviour, IFirst {};
struct Second : Engine::Behaviour, ISecond {};
struct Third : Engine::Behaviour, IThird {};

struct Consumer : Engine::Behaviour {
    // Published to reflection under its name by the registration below; BM_HandWrittenInjection
    // calls it directly. It only stores three pointers, which keeps the consumer's own share of
    // the measured time small.
    void Construct(IFirst* a, ISecond* b, IThird* c) {
        first = a;
        second = b;
        third = c;
    }
    IFirst* first = nullptr;
    ISecond* second = nullptr;
    IThird* third = nullptr;
};

// Nothing reads this array: it exists for the effect of constructing its elements. They are
// constructed in the order written, so the interfaces come before the classes that name them as
// bases.
[[maybe_unused]] const Reflect::Registrar registrations[] = {
    Reflect::Class<IFirst>("Bench::IFirst"),
    Reflect::Class<ISecond>("Bench::ISecond"),
    Reflect::Class<IThird>("Bench::IThird"),
    Reflect::Class<First>("Bench::First").Base<Engine::Behaviour>().Base<IFirst>(),
    Reflect::Class<Second>("Bench::Second").Base<Engine::Behaviour>().Base<ISecond>(),
    Reflect::Class<Third>("Bench::Third").Base<Engine::Behaviour>().Base<IThird>(),
    Reflect::Class<Consumer>("Bench::Consumer").Base<Engine::Behaviour>().Method("Construct", &Consumer::Construct),
};

/// The collaborators sit on the injected object; the consumers on its 100 children, 10 each.
Engine::SceneObject* MakeScene() {
    Engine::Runtime::Reset();
    Engine::Debug::SetEchoToStandardError(false);
    DiSettings* settings = Engine::Object::New<DiSettings>();
    // Whatever type or path is asked for, the loader returns this one settings object, so the
    // benchmark needs no settings resource.
    ResourcesBridge::SetLoader([settings](const Reflect::Type&, std::string_view) { return settings; });
    Engine::SceneObject* world = Engine::SceneObject::Create("World");
    world->AddComponent<First>();
    world->AddComponent<Second>();
    world->AddComponent<Third>();
    for (int i = 0; i < ObjectCount; ++i) {
        // Parenting to world puts the consumers in the subtree that is injected: 100 objects with
        // 10 each make the 1000 that Report counts per iteration.
        Engine::SceneObject* obj = Engine::SceneObject::Create("Object" + std::to_string(i), world);
        for (int j = 0; j < ComponentsPerObject; ++j)
            obj->AddComponent<Consumer>();
    }
    return world;
}

void Report(benchmark::State& state, long long allocations) {
    const double components = static_cast<double>(state.iterations()) * ComponentCount;
    // Elapsed time per component: an iteration of 50 us over 1000 components reads as 50 ns. The
    // next counter divides by three times as many, giving about 16.7 ns per parameter.
    state.counters["seconds_per_component"] =
        benchmark::Counter(components, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["seconds_per_parameter"] = benchmark::Counter(
        components * ParametersPerComponent, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_injection"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<long long>(components));
}

void BM_InjectColdCaches(benchmark::State& state) {
    Engine::SceneObject* world = MakeScene();
    long long allocations = 0;
    for (auto _ : state) {
        // Emptying the caches falls inside the timed loop, so its time is part of the result; its
        // allocations are not, because the counter is read after it.
        Resolution::Injection::InvalidateCache();
        long long before = BenchSupport::Allocations();
        Di::Inject(world);
        allocations += BenchSupport::Allocations() - before;
    }
    Report(state, allocations);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_InjectColdCaches)->Unit(benchmark::kMicrosecond);

void BM_InjectWarm(benchmark::State& state) {
    Engine::SceneObject* world = MakeScene();
    // An untimed injection fills the caches, so that the first measured pass is already warm.
    // Later passes assign the same collaborators to the same consumers again.
    Di::Inject(world);
    long long allocations = 0;
    for (auto _ : state) {
        long long before = BenchSupport::Allocations();
        Di::Inject(world);
        allocations += BenchSupport::Allocations() - before;
    }
    Report(state, allocations);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_InjectWarm)->Unit(benchmark::kMicrosecond);

// The yardstick: a walk written for this scene alone, making the same assignments with no look-up at all.
void BM_HandWrittenInjection(benchmark::State& state) {
    Engine::SceneObject* world = MakeScene();
    // The collaborators are fetched before the loop, which leaves only the walk and the
    // assignments in the measured time.
    auto* first = world->GetComponent<First>();
    auto* second = world->GetComponent<Second>();
    auto* third = world->GetComponent<Third>();
    long long allocations = 0;
    for (auto _ : state) {
        long long before = BenchSupport::Allocations();
        // An object's component list includes its Transform, which is the child itself and must be
        // skipped. All other components here are Consumers, as MakeScene adds nothing else to the
        // children, and the unchecked static_cast relies on that.
        for (Engine::Transform* child : world->GetTransform()->Children())
            for (Engine::Component* c : child->GetSceneObject()->Components())
                if (c != child)
                    static_cast<Consumer*>(c)->Construct(first, second, third);
        // Makes the compiler treat the stored pointers as read, so it cannot drop assignments that
        // each pass repeats unchanged.
        benchmark::ClobberMemory();
        allocations += BenchSupport::Allocations() - before;
    }
    Report(state, allocations);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_HandWrittenInjection)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
