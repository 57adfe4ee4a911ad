// Components with Construct methods, plain services and lifecycle objects the component-injection tests use.
#pragma once

#include <string>
#include <vector>

#include "di/di_settings.h"
#include "di/lifecycle/i_destroyable.h"
#include "di/lifecycle/i_fixed_updatable.h"
#include "di/lifecycle/i_late_updatable.h"
#include "di/lifecycle/i_startable.h"
#include "di/lifecycle/i_updatable.h"
#include "di/resources_bridge.h"
#include "platform/engine/core/behaviour.h"
#include "support/engine_fixture.h"

namespace DiTests {

/// Every Construct and Awake of the components below, in order: "Construct name", "Awake name".
TestSupport::Trace& Calls();

/// Interfaces are abstract classes.
struct IService {
    virtual ~IService() = 0;
};
inline IService::~IService() = default;
struct IOther {
    virtual ~IOther() = 0;
};
inline IOther::~IOther() = default;
/// Supplied by a container, not by the scene.
struct IGlobal {
    virtual ~IGlobal() = 0;
};
inline IGlobal::~IGlobal() = default;

struct ServiceComp : Engine::Behaviour, IService {};
struct OtherComp : Engine::Behaviour, IOther {};
/// Found only through the fallback container (it sits outside every resolver's reach).
struct FarComp : Engine::Behaviour {};
struct GlobalService : Reflect::Object, IGlobal {
    GlobalService() { ++built; }
    static inline int built = 0;
};
/// A plain class whose constructor needs a global service.
struct NeedsGlobal : Reflect::Object {
    explicit NeedsGlobal(IGlobal* g) : global(g) {}
    IGlobal* global;
};
struct AbstractPlain : Reflect::Object {
    virtual void F() = 0;
};

/// Records what it received and the order of its Construct and Awake calls.
struct Consumer : Engine::Behaviour {
    void Construct(IService* s, IOther* o) {
        service = s;
        other = o;
        ++constructs;
        Calls().Add("Construct " + GetSceneObject()->GetName());
    }
    void Awake() override { Calls().Add("Awake " + GetSceneObject()->GetName()); }
    IService* service = nullptr;
    IOther* other = nullptr;
    int constructs = 0;
};
struct DerivedConsumer : Consumer {};
/// Counts its Start and Update calls: both use the service it was given.
struct ServiceOnly : Engine::Behaviour {
    void Construct(IService* s) {
        service = s;
        ++constructs;
    }
    void Start() override { starts += service ? 1 : 1000; }
    void Update() override { updates += service ? 1 : 1000; }
    IService* service = nullptr;
    int constructs = 0;
    int starts = 0;
    int updates = 0;
};
struct GlobalUser : Engine::Behaviour {
    void Construct(IGlobal* g, FarComp* f) {
        global = g;
        far = f;
        Calls().Add("Construct " + GetSceneObject()->GetName());
    }
    void Awake() override { Calls().Add("Awake " + GetSceneObject()->GetName()); }
    IGlobal* global = nullptr;
    FarComp* far = nullptr;
};
struct SelfAsker : Engine::Behaviour {
    void Construct(SelfAsker* s) { self = s; }
    SelfAsker* self = nullptr;
};
struct NoConstruct : Engine::Behaviour {
    void Awake() override { Calls().Add("Awake " + GetSceneObject()->GetName()); }
};
/// A value-type parameter next to a collaborator.
struct IntConstruct : Engine::Behaviour {
    void Construct(IService* s, int) { service = s; }
    IService* service = nullptr;
};
/// Two Construct methods: its own, then the inherited one.
struct TwoStep : ServiceOnly {
    void Construct(IOther* o) {
        other = o;
        order.push_back(service ? "own after inherited" : "own first");
    }
    IOther* other = nullptr;
    std::vector<std::string> order;
};

/// Implements several lifecycle interfaces and counts the calls.
struct Ticker : Reflect::Object,
                Corvane::DIFramework::Lifecycle::IStartable,
                Corvane::DIFramework::Lifecycle::IUpdatable,
                Corvane::DIFramework::Lifecycle::IFixedUpdatable,
                Corvane::DIFramework::Lifecycle::ILateUpdatable,
                Corvane::DIFramework::Lifecycle::IDestroyable {
    void OnStart() override { Calls().Add("start"); }
    void OnUpdate() override { Calls().Add("update"); }
    void OnFixedUpdate() override { Calls().Add("fixed"); }
    void OnLateUpdate() override { Calls().Add("late"); }
    void OnDestroy() override { Calls().Add("destroy"); }
};
struct UpdateOnly : Reflect::Object, Corvane::DIFramework::Lifecycle::IUpdatable {
    void OnUpdate() override { Calls().Add("internal update"); }
};
struct NeedsUpdateOnly : Reflect::Object {
    explicit NeedsUpdateOnly(UpdateOnly*) {}
};
/// Records an update so a test can see when the engine calls it relative to late updates.
struct FrameProbe : Engine::Behaviour {
    void Update() override { Calls().Add("behaviour update"); }
};

/// Sets a serialized field through its registration, as a scene file would.
template <class V>
void SetField(Reflect::Object* obj, const char* name, V value) {
    const Reflect::Field* field = obj->GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->address(field->declaringType->CastRaw(obj))) = value;
}

/// An engine test whose resources hold a "DI Settings" asset the test may edit; baked functions are dropped
/// after each test.
class InjectionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Corvane::DIFramework::DiSettings* settings = nullptr;
};

} // namespace DiTests
