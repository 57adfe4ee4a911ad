// Cost of one physics step with a track of static triggers and one kinematic player running through them.
#include <benchmark/benchmark.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/detail/physics_world.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"

namespace {

using namespace Engine;

// Times single physics steps while a kinematic player is moved along a row of trigger spheres and
// sent back to the start after the last one. The benchmark sets the position itself and calls
// PhysicsWorld::Step directly, so the rest of the engine's frame stays out of the measurement.
// Trigger entries reach the Counter on the player, whose total is reported.
class Counter : public Behaviour {
public:
    static inline long enters = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
};

void PhysicsStepThroughTriggers(benchmark::State& state) {
    Runtime::Reset();
    const int triggers = static_cast<int>(state.range(0));
    for (int i = 0; i < triggers; ++i) {
        SceneObject* o = SceneObject::Create("Pickup");
        // Pickups cycle through three lanes, one unit apart in z: i = 0, 1, 2 gives x = -2, 0, 2.
        o->GetTransform()->SetPosition({static_cast<float>((i % 3) - 1) * 2.0f, 0.5f, static_cast<float>(i)});
        o->AddComponent<SphereCollider>()->SetIsTrigger(true);
    }
    SceneObject* player = SceneObject::Create("Player");
    player->AddComponent<BoxCollider>()->SetIsTrigger(true);
    player->AddComponent<Rigidbody>()->SetIsKinematic(true);
    player->AddComponent<Counter>();
    float z = 0.0f;
    for (auto _ : state) {
        // Five steps cover the distance between neighbouring pickups, so 100 triggers take about
        // 500 steps per pass.
        z += 0.2f;
        if (z > static_cast<float>(triggers))
            z = 0.0f;
        player->GetTransform()->SetPosition({0.0f, 0.5f, z});
        PhysicsWorld::Step(0.02f);
    }
    state.counters["enters"] = static_cast<double>(Counter::enters);
    Runtime::Reset();
}
BENCHMARK(PhysicsStepThroughTriggers)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
