// Look-ups in a container of 200 registrations: time per look-up and heap allocations once warm.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "di/containers/configurable_dependency_container.h"
#include "platform/reflect/registration.h"

namespace {

using Corvane::DIFramework::ContainerBuilder;
using Corvane::DIFramework::Containers::ConfigurableDependencyContainer;

// Times building a container and looking services up in a warm one, both over the same generated
// types. ServiceTypes registers those types with reflection on its first call, and MakeContainer
// feeds the shared list to every container it builds. The build benchmark creates a container in
// each iteration, while the look-up benchmark creates and warms one before its loop, so that only
// repeated look-ups are timed.
constexpr int ServiceCount = 200;
constexpr int LookUpsPerType = 10000;

template <int N>
struct Service : Reflect::Object {};

template <int... N>
std::vector<const Reflect::Type*> RegisterServices(std::integer_sequence<int, N...>) {
    // The comma fold below runs left to right, so types[i] is Service<i>, registered under a name
    // from Bench::Service0 to Bench::Service199.
    std::vector<const Reflect::Type*> types;
    (types.push_back(Reflect::Registrar(Reflect::Class<Service<N>>("Bench::Service" + std::to_string(N))
                                            .template Base<Reflect::Object>()
                                            .template Constructor<>())
                         .type),
     ...);
    return types;
}

const std::vector<const Reflect::Type*>& ServiceTypes() {
    // A function-local static, so the registrations run once; each later call returns the same
    // vector.
    static const std::vector<const Reflect::Type*> types =
        RegisterServices(std::make_integer_sequence<int, ServiceCount>{});
    return types;
}

ConfigurableDependencyContainer MakeContainer() {
    return ConfigurableDependencyContainer([](ContainerBuilder& builder) {
        for (const Reflect::Type* type : ServiceTypes())
            builder.RegisterType(type);
    });
}

void BM_BuildContainerOf200(benchmark::State& state) {
    for (auto _ : state) {
        auto container = MakeContainer();
        Reflect::Object* found = nullptr;
        benchmark::DoNotOptimize(container.TryResolve(ServiceTypes()[0], found));
    }
}
BENCHMARK(BM_BuildContainerOf200)->Unit(benchmark::kMicrosecond);

void BM_ResolveEachType10000Times(benchmark::State& state) {
    auto container = MakeContainer();
    Reflect::Object* found = nullptr;
    // One look-up of each type outside the timing, so that first-use work is neither timed nor
    // counted.
    for (const Reflect::Type* type : ServiceTypes())
        container.TryResolve(type, found);
    long long allocationsAfterWarmUp = 0;
    for (auto _ : state) {
        long long before = BenchSupport::Allocations();
        for (const Reflect::Type* type : ServiceTypes())
            for (int i = 0; i < LookUpsPerType; ++i) {
                benchmark::DoNotOptimize(container.TryResolve(type, found));
                benchmark::DoNotOptimize(found);
            }
        allocationsAfterWarmUp += BenchSupport::Allocations() - before;
    }
    const double lookUps = static_cast<double>(state.iterations()) * ServiceCount * LookUpsPerType;
    // Rate and invert together give elapsed time divided by look-ups. One iteration makes 200 *
    // 10000 = 2,000,000 of them, so an iteration of 20 ms reads as 10 ns.
    state.counters["seconds_per_lookup"] =
        benchmark::Counter(lookUps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_after_warm_up"] = static_cast<double>(allocationsAfterWarmUp);
    state.SetItemsProcessed(static_cast<long long>(lookUps));
}
BENCHMARK(BM_ResolveEachType10000Times)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
