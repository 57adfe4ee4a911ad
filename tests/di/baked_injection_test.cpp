// Baked injection: the registry's rules, when it is consulted, and the generator matching the reflective path.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/baking/baked_injection.h"
#include "di/di.h"
#include "di/di_test_types.h"
#include "di/exceptions/dependency_not_registered_exception.h"
#include "di/exceptions/errors.h"
#include "di/injection_test_types.h"
#include "di/root_dependency_container.h"
#include "platform/engine/core/lifecycle.h"

namespace {

using namespace Corvane::DIFramework;
using namespace DiTests;
using Baking::BakedInjection;
using Engine::SceneObject;

using BakedInjectionTest = InjectionTest;

/// Calls Consumer's Construct with the other collaborator swapped for null, so a baked run is recognisable.
Baking::InjectionFunction MarkingFunction(int& calls) {
    // The counter is captured by reference, so it must outlive every use of the stored function.
    return [&calls](Engine::Component* component, const Baking::ResolutionFunction& resolve) {
        ++calls;
        // The static_cast relies on the registry handing over only the exact type the function was
        // baked for.
        static_cast<Consumer*>(component)->Construct(
            dynamic_cast<IService*>(resolve(component, &Reflect::TypeOf<IService>())), nullptr);
    };
}

// Both collaborators are present, so the reflective path fills both fields and a null other can
// only come from the marking function.
SceneObject* ConsumerScene(Consumer*& consumer) {
    SceneObject* obj = SceneObject::Create("Obj");
    obj->AddComponent<ServiceComp>();
    obj->AddComponent<OtherComp>();
    consumer = obj->AddComponent<Consumer>();
    return obj;
}

TEST_F(BakedInjectionTest, AStoredFunctionReplacesConstructOnlyForItsExactTypeAndOnlyWhenEnabled) {
    // The registry is static, so the test first makes sure that nothing is left in it from
    // elsewhere.
    EXPECT_EQ(BakedInjection::BakedInjectionFunctionsCount(), 0u);
    int calls = 0;
    BakedInjection::Bake(&Reflect::TypeOf<Consumer>(), MarkingFunction(calls));
    EXPECT_TRUE(BakedInjection::IsInjectionBaked(&Reflect::TypeOf<Consumer>()));

    Consumer* consumer = nullptr;
    Di::Inject(ConsumerScene(consumer));
    EXPECT_EQ(calls, 1);
    EXPECT_NE(consumer->service, nullptr);
    EXPECT_EQ(consumer->other, nullptr);

    // Same collaborators, but no function is baked for DerivedConsumer, so it must be injected by
    // reflection and receive other.
    SceneObject* derivedObject = SceneObject::Create("Derived");
    derivedObject->AddComponent<ServiceComp>();
    derivedObject->AddComponent<OtherComp>();
    auto* derived = derivedObject->AddComponent<DerivedConsumer>();
    Di::Inject(derivedObject);
    EXPECT_EQ(calls, 1) << "a base class's function does not serve a derived class";
    EXPECT_NE(derived->other, nullptr);

    // Turning the setting off leaves the function stored; it is merely not consulted.
    SetField(settings, "_useBakedData", false);
    Consumer* reflective = nullptr;
    Di::Inject(ConsumerScene(reflective));
    EXPECT_EQ(calls, 1) << "ignored while UseBakedData is off";
    EXPECT_NE(reflective->other, nullptr);
}

TEST_F(BakedInjectionTest, AComponentWithoutConstructIsCollectedWhenItsInjectionIsBaked) {
    int calls = 0;
    // NoConstruct has no Construct method, so the baked function is the only reason for the
    // injector to visit it.
    BakedInjection::Bake(
        &Reflect::TypeOf<NoConstruct>(),
        Baking::InjectionFunction([&calls](Engine::Component*, const Baking::ResolutionFunction&) { ++calls; }));
    SceneObject* obj = SceneObject::Create("Obj");
    obj->AddComponent<NoConstruct>();
    Di::Inject(obj);
    EXPECT_EQ(calls, 1);
    // With baked data off the component is passed over without an error, and the count stays at 1.
    SetField(settings, "_useBakedData", false);
    Di::Inject(obj);
    EXPECT_EQ(calls, 1);
}

TEST_F(BakedInjectionTest, ArgumentsAreCheckedAndAbstractTypesCannotBeBakedForInstantiation) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string paramName;
    };
    // These four are default-constructed and therefore empty, which is how a null function is
    // passed.
    const Baking::InjectionFunction noInjection;
    const Baking::PocoInstantiationFunction noInstantiation;
    const Baking::ResolutionFunction noResolution;
    const Baking::PocoResolutionFunction noPocoResolution;
    // TryInstantiate takes this as the place for its result; the call below must throw over the
    // empty resolution instead.
    std::unique_ptr<Reflect::Object> instance;
    auto* component = SceneObject::Create("Obj")->AddComponent<NoConstruct>();
    // Each case pairs a call that has exactly one null argument with the parameter name the
    // exception must report.
    const std::vector<Case> cases = {
        {"null type", [&] { BakedInjection::Bake(nullptr, Baking::InjectionFunction([](auto, auto&) {})); }, "type"},
        {"null function", [&] { BakedInjection::Bake(&Reflect::TypeOf<Consumer>(), noInjection); },
         "injectionFunction"},
        {"null instantiation", [&] { BakedInjection::Bake(&Reflect::TypeOf<A>(), noInstantiation); },
         "instantiationFunction"},
        {"null component", [&] { BakedInjection::TryInject(nullptr, [](auto, auto) { return nullptr; }); },
         "component"},
        {"null resolution", [&] { BakedInjection::TryInject(component, noResolution); }, "resolutionFunction"},
        {"null poco resolution",
         [&] { BakedInjection::TryInstantiate(&Reflect::TypeOf<A>(), noPocoResolution, instance); },
         "resolutionFunction"},
        {"null baked type", [&] { BakedInjection::IsInjectionBaked(nullptr); }, "type"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only if the call did not throw. ADD_FAILURE records that and lets the
            // remaining cases run.
            ADD_FAILURE() << c.what;
        } catch (const Exceptions::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.paramName) << c.what;
        }
    }
    try {
        // The function itself is valid here, so the refusal rests on the type alone and comes when
        // baking, not at the first use.
        BakedInjection::Bake(&Reflect::TypeOf<AbstractPlain>(),
                             Baking::PocoInstantiationFunction([](auto&) { return nullptr; }));
        FAIL() << "expected ArgumentException";
    } catch (const Exceptions::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Type DiTests::AbstractPlain is abstract and thus cannot be instantiated.");
    }
    // Two calls above tried to bake an instantiation, one with an empty function and one for an
    // abstract type; neither may leave an entry behind.
    EXPECT_EQ(BakedInjection::BakedPocoInstantiationFunctionsCount(), 0u);
}

TEST_F(BakedInjectionTest, ABakedInstantiationBuildsPlainObjectsAndRaisesForWhatNothingSupplies) {
    {
        // The container, the root and its compose callback are all in place before the batch ends.
        // GlobalService is the only registration, which the second half of the test relies on.
        Engine::WakeBatch batch;
        SceneObject* root = SceneObject::Create("Root");
        root->AddComponent<RootDependencyContainer>();
        root->AddComponent<TestRoot>()->compose = [](ICanRegisterContainerBuilder& b) { b.Register<GlobalService>(); };
    }
    int calls = 0;
    BakedInjection::Bake(&Reflect::TypeOf<NeedsGlobal>(),
                         Baking::PocoInstantiationFunction([&calls](const Baking::PocoResolutionFunction& resolve) {
                             ++calls;
                             // The resolution function returns a general object, so it is cast to
                             // the interface the constructor asks for; a failed cast would give
                             // null and show up in the check on global.
                             return std::make_unique<NeedsGlobal>(
                                 dynamic_cast<IGlobal*>(resolve(&Reflect::TypeOf<IGlobal>())));
                         }));
    auto created = Di::Create<NeedsGlobal>();
    // Proves that Create went through the baked function and not through reflection.
    EXPECT_EQ(calls, 1);
    EXPECT_NE(created->global, nullptr);

    // Baking the same type again replaces the earlier function; had the first one been kept,
    // Create would succeed and reach FAIL.
    BakedInjection::Bake(&Reflect::TypeOf<NeedsGlobal>(),
                         Baking::PocoInstantiationFunction([](const Baking::PocoResolutionFunction& resolve) {
                             // Nothing supplies IOther, so resolve throws here and the null result
                             // on the next line is never returned.
                             resolve(&Reflect::TypeOf<IOther>());
                             return std::unique_ptr<Reflect::Object>();
                         }));
    try {
        Di::Create<NeedsGlobal>();
        FAIL() << "expected DependencyNotRegisteredException";
    } catch (const Exceptions::DependencyNotRegisteredException& e) {
        EXPECT_EQ(e.Message(), "Dependency of type DiTests::IOther is not registered.");
    }
}

/// What a run gave each consumer, or the error it raised.
struct Outcome {
    // One entry per consumer, in the order RunScene created them.
    std::vector<std::string> received;
    // Stays empty when the injection ran through without an exception.
    std::string error;
    // Compares both members, so two whole runs can be checked with a single EXPECT_EQ.
    bool operator==(const Outcome&) const = default;
};

// Turns an injected object into text. Each run builds its own scene, so pointers would differ
// between runs while names can be compared. A component gives its ToString, another object its
// type's full name, and null the word "null".
std::string NameOf(Reflect::Object* obj) {
    auto* c = dynamic_cast<Engine::Component*>(obj);
    return c ? c->ToString() : obj ? obj->GetType().FullName() : "null";
}

// Builds one of four small scenes, injects it from the top and records what each consumer holds
// afterwards. The scene is built the same way for a given number, so two runs differ only in what
// the registry contains.
Outcome RunScene(int scene) {
    Outcome outcome;
    SceneObject* world = SceneObject::Create("World");
    SceneObject* child = SceneObject::Create("Child", world);
    std::vector<Engine::Component*> consumers;
    switch (scene) {
    case 0: // collaborators locally, in the children and in the parents
        world->AddComponent<ServiceComp>();
        consumers.push_back(child->AddComponent<Consumer>());
        child->AddComponent<OtherComp>();
        // The grandchild has nothing of its own: ServiceComp sits two levels up on World and
        // OtherComp one level up on Child.
        consumers.push_back(SceneObject::Create("Grandchild", child)->AddComponent<TwoStep>());
        break;
    case 1: // a missing collaborator in the middle of the run
        world->AddComponent<ServiceComp>();
        consumers.push_back(child->AddComponent<ServiceOnly>());
        // No object in this scene has an OtherComp, so Consumer cannot be satisfied, while
        // ServiceOnly finds its service on World.
        consumers.push_back(SceneObject::Create("Other", world)->AddComponent<Consumer>());
        break;
    case 2: // a value-type parameter
        world->AddComponent<ServiceComp>();
        consumers.push_back(child->AddComponent<IntConstruct>());
        break;
    default: // asking for its own class
        consumers.push_back(child->AddComponent<SelfAsker>());
        break;
    }
    try {
        // An exception is kept as text and not passed on, so the consumers are still recorded
        // below and a run that broke off half way can be compared too.
        Di::Inject(world);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    for (Engine::Component* c : consumers) {
        // A consumer type without a branch here would add no entry, so a new type in the scenes
        // needs one. TwoStep also records the size of its order list, which makes a skipped or
        // repeated step visible.
        if (auto* consumer = dynamic_cast<Consumer*>(c))
            outcome.received.push_back(NameOf(dynamic_cast<Reflect::Object*>(consumer->service)) + " " +
                                       NameOf(dynamic_cast<Reflect::Object*>(consumer->other)));
        else if (auto* twoStep = dynamic_cast<TwoStep*>(c))
            outcome.received.push_back(NameOf(dynamic_cast<Reflect::Object*>(twoStep->service)) + " " +
                                       NameOf(dynamic_cast<Reflect::Object*>(twoStep->other)) + " " +
                                       std::to_string(twoStep->order.size()));
        else if (auto* only = dynamic_cast<ServiceOnly*>(c))
            outcome.received.push_back(NameOf(dynamic_cast<Reflect::Object*>(only->service)));
        else if (auto* withInt = dynamic_cast<IntConstruct*>(c))
            outcome.received.push_back(NameOf(dynamic_cast<Reflect::Object*>(withInt->service)));
        else if (auto* asker = dynamic_cast<SelfAsker*>(c))
            outcome.received.push_back(NameOf(asker->self));
    }
    // Done after the names have been copied into strings, and at once, so the next run does not
    // meet this run's objects.
    Engine::Object::DestroyImmediate(world);
    return outcome;
}

TEST_F(BakedInjectionTest, FunctionsBakedFromRegistrationsGiveTheSameResultsAndErrorsAsReflection) {
    // Five components and one plain class, NeedsGlobal, which is why the counts below are 5 and 1.
    const std::vector<const Reflect::Type*> types = {
        &Reflect::TypeOf<Consumer>(),     &Reflect::TypeOf<TwoStep>(),   &Reflect::TypeOf<ServiceOnly>(),
        &Reflect::TypeOf<IntConstruct>(), &Reflect::TypeOf<SelfAsker>(), &Reflect::TypeOf<NeedsGlobal>(),
    };
    for (int scene = 0; scene < 4; ++scene) {
        // The previous round left its baked functions in the registry; without clearing them the
        // run meant to be reflective would use them.
        BakedInjection::Clear();
        const Outcome reflective = RunScene(scene);
        for (const Reflect::Type* type : types)
            BakedInjection::BakeFromReflection(type);
        // Checks that baking stored something for every component type, including IntConstruct,
        // whose injection has to fail. Otherwise the second run could fall back on reflection and
        // match trivially.
        ASSERT_EQ(BakedInjection::BakedInjectionFunctionsCount(), 5u);
        ASSERT_EQ(BakedInjection::BakedPocoInstantiationFunctionsCount(), 1u);
        const Outcome baked = RunScene(scene);
        EXPECT_EQ(baked, reflective) << "scene " << scene;
        // Two runs that recorded nothing would also be equal, so the comparison counts only if
        // there are entries.
        EXPECT_FALSE(reflective.received.empty()) << "scene " << scene;
    }
    // The last round's functions are still stored, so these are the messages of the baked path;
    // the loop has already shown that reflection gives the same ones.
    EXPECT_EQ(RunScene(1).error, "Other (DiTests::Consumer): did not resolve dependency of type DiTests::IOther.");
    EXPECT_EQ(RunScene(2).error, "Child (DiTests::IntConstruct)'s Construct method is not injectable.");
}

} // namespace
