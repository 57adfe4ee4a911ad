// Registration blocks of the component-injection tests' types and their fixture.
#include "di/injection_test_types.h"

#include "di/baking/baked_injection.h"

namespace DiTests {
namespace {

// Registers the shared test types with the reflection system before the tests run, and gives each
// test a known starting state. The entries carry what is looked up at run time: base classes that
// link a component to its interfaces, constructor parameter types and the Construct methods to
// call. The fixture then resets the shared trace and counter and serves a settings object through
// the resource loader, and it takes the loader away again at the end.
[[maybe_unused]] const Reflect::Registrar registrations[] = {
    Reflect::Class<IService>("DiTests::IService"),
    Reflect::Class<IOther>("DiTests::IOther"),
    Reflect::Class<IGlobal>("DiTests::IGlobal"),
    Reflect::Class<ServiceComp>("DiTests::ServiceComp").Base<Engine::Behaviour>().Base<IService>(),
    Reflect::Class<OtherComp>("DiTests::OtherComp").Base<Engine::Behaviour>().Base<IOther>(),
    Reflect::Class<FarComp>("DiTests::FarComp").Base<Engine::Behaviour>(),
    Reflect::Class<GlobalService>("DiTests::GlobalService").Base<Reflect::Object>().Base<IGlobal>().Constructor<>(),
    Reflect::Class<NeedsGlobal>("DiTests::NeedsGlobal").Base<Reflect::Object>().Constructor<IGlobal*>(),
    Reflect::Class<AbstractPlain>("DiTests::AbstractPlain").Base<Reflect::Object>(),
    Reflect::Class<Consumer>("DiTests::Consumer").Base<Engine::Behaviour>().Method("Construct", &Consumer::Construct),
    Reflect::Class<DerivedConsumer>("DiTests::DerivedConsumer").Base<Consumer>(),
    Reflect::Class<ServiceOnly>("DiTests::ServiceOnly")
        .Base<Engine::Behaviour>()
        .Method("Construct", &ServiceOnly::Construct),
    Reflect::Class<GlobalUser>("DiTests::GlobalUser")
        .Base<Engine::Behaviour>()
        .Method("Construct", &GlobalUser::Construct),
    Reflect::Class<SelfAsker>("DiTests::SelfAsker")
        .Base<Engine::Behaviour>()
        .Method("Construct", &SelfAsker::Construct),
    Reflect::Class<NoConstruct>("DiTests::NoConstruct").Base<Engine::Behaviour>(),
    Reflect::Class<IntConstruct>("DiTests::IntConstruct")
        .Base<Engine::Behaviour>()
        .Method("Construct", &IntConstruct::Construct),
    Reflect::Class<TwoStep>("DiTests::TwoStep").Base<ServiceOnly>().Method("Construct", &TwoStep::Construct),
    Reflect::Class<Ticker>("DiTests::Ticker")
        .Base<Reflect::Object>()
        .Base<Corvane::DIFramework::Lifecycle::IStartable>()
        .Base<Corvane::DIFramework::Lifecycle::IUpdatable>()
        .Base<Corvane::DIFramework::Lifecycle::IFixedUpdatable>()
        .Base<Corvane::DIFramework::Lifecycle::ILateUpdatable>()
        .Base<Corvane::DIFramework::Lifecycle::IDestroyable>()
        .Constructor<>(),
    Reflect::Class<UpdateOnly>("DiTests::UpdateOnly")
        .Base<Reflect::Object>()
        .Base<Corvane::DIFramework::Lifecycle::IUpdatable>()
        .Constructor<>(),
    Reflect::Class<NeedsUpdateOnly>("DiTests::NeedsUpdateOnly").Base<Reflect::Object>().Constructor<UpdateOnly*>(),
    Reflect::Class<FrameProbe>("DiTests::FrameProbe").Base<Engine::Behaviour>(),
};

} // namespace

// The function-local static is built on first use, so a call from another source file cannot meet
// an unconstructed trace, and all callers share one instance.
TestSupport::Trace& Calls() {
    static TestSupport::Trace trace;
    return trace;
}

void InjectionTest::SetUp() {
    TestSupport::EngineTest::SetUp();
    Calls().Clear();
    // The counter is static and outlives a test. Without this reset, a check that nothing was
    // built would depend on the tests run earlier.
    GlobalService::built = 0;
    settings = Engine::Object::New<Corvane::DIFramework::DiSettings>();
    // The loader captures the fixture and reads settings at the time of the call. A path other
    // than the settings asset's name yields null.
    Corvane::DIFramework::ResourcesBridge::SetLoader([this](const Reflect::Type&, std::string_view path) {
        return path == Corvane::DIFramework::DiSettings::AssetName ? settings : nullptr;
    });
}

void InjectionTest::TearDown() {
    // The loader holds a pointer to this fixture, which is destroyed after the test, so it has to
    // go before then.
    Corvane::DIFramework::ResourcesBridge::SetLoader(nullptr);
    Corvane::DIFramework::Baking::BakedInjection::Clear();
    TestSupport::EngineTest::TearDown();
}

} // namespace DiTests
