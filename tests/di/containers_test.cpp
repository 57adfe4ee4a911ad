// Typed cache, configurable and component containers, the fallback search and the global registry.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "di/containers/children_dependency_container.h"
#include "di/containers/configurable_dependency_container.h"
#include "di/containers/fallback_dependency_container.h"
#include "di/containers/ignore_by_container.h"
#include "di/containers/list_dependency_container.h"
#include "di/containers_extensions.h"
#include "di/di.h"
#include "di/di_test_types.h"
#include "di/exceptions/dependency_already_registered.h"
#include "di/exceptions/dependency_loop_exception.h"
#include "di/exceptions/errors.h"
#include "di/root_dependency_container.h"
#include "di/typed_cache.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::DIFramework;
using namespace Corvane::DIFramework::Containers;
using namespace DiTests;

using ContainersTest = TestSupport::EngineTest;

/// Plain classes that differ only by their number, for a cache that holds many types.
template <std::size_t N>
struct Numbered : Reflect::Object {};
// The fold expression appends one object for each index, in order: a sequence of 70 gives
// Numbered<0> to Numbered<69>. Each has its own type, as a cache refuses a second object of the
// same class.
template <std::size_t... N>
std::vector<std::unique_ptr<Reflect::Object>> MakeNumbered(std::index_sequence<N...>) {
    std::vector<std::unique_ptr<Reflect::Object>> objects;
    (objects.push_back(std::make_unique<Numbered<N>>()), ...);
    return objects;
}

// Returns null for a miss, since the result starts as null and the flag from TryResolve is
// dropped. The type to look up follows from the type of the pointer passed in.
template <class T>
T* Resolve(IDependencyContainer& container) {
    T* result = nullptr;
    ContainersExtensions::TryResolve(&container, result);
    return result;
}

TEST_F(ContainersTest, CachePrefersTheExactTypeAndRemembersInterfaceAnswers) {
    TypedCache cache;
    X1 x1;
    X2 x2;
    Reflect::Object* existing = nullptr;
    ASSERT_TRUE(cache.TryRegister(&x1, existing));
    ASSERT_TRUE(cache.TryRegister(&x2, existing));
    X1 another;
    // The cache holds one object per class. A second X1 is refused and the out pointer names the
    // one already there.
    EXPECT_FALSE(cache.TryRegister(&another, existing));
    EXPECT_EQ(existing, &x1);

    Reflect::Object* found = nullptr;
    ASSERT_TRUE(cache.TryGet(&Reflect::TypeOf<X2>(), found));
    EXPECT_EQ(found, &x2);
    // Both objects implement IX, so the order of adding decides. The exact lookup of X2 above was
    // not affected by X1 having come first.
    ASSERT_TRUE(cache.TryGet(&Reflect::TypeOf<IX>(), found));
    EXPECT_EQ(found, &x1) << "the first added answers an interface";
    EXPECT_FALSE(cache.TryGet(&Reflect::TypeOf<IA>(), found));
    cache.Clear();
    // IX was answered before, so this also shows that Clear drops remembered answers along with
    // the objects.
    EXPECT_FALSE(cache.TryGet(&Reflect::TypeOf<IX>(), found));
}

TEST_F(ContainersTest, CacheNeverHandsOutAnEngineObjectDestroyedSinceItWasAdded) {
    TypedCache cache;
    auto* component = Engine::SceneObject::Create("cached")->AddComponent<CompA>();
    X1 plain;
    Reflect::Object* existing = nullptr;
    ASSERT_TRUE(cache.TryRegister(component, existing));
    ASSERT_TRUE(cache.TryRegister(&plain, existing));
    Reflect::Object* found = nullptr;
    // Asking for the base class before the destroy makes the cache remember the component as its
    // answer, which sets up the second row of the table below.
    ASSERT_TRUE(cache.TryGet(&Reflect::TypeOf<Engine::Behaviour>(), found));
    EXPECT_EQ(found, component);

    Engine::Object::DestroyImmediate(component);
    struct Case {
        const char* what;
        const Reflect::Type* type;
    };
    for (const Case& c : {Case{"its exact type", &Reflect::TypeOf<CompA>()},
                          Case{"a remembered answer", &Reflect::TypeOf<Engine::Behaviour>()},
                          Case{"an interface not asked before", &Reflect::TypeOf<IA>()}}) {
        EXPECT_FALSE(cache.TryGet(c.type, found)) << c.what;
        // On entry to the first row the pointer still holds the component from the earlier hit, so
        // a miss must write null and not just return false.
        EXPECT_EQ(found, nullptr) << c.what;
    }
    ASSERT_TRUE(cache.TryGet(&Reflect::TypeOf<IX>(), found));
    EXPECT_EQ(found, &plain) << "plain objects are not engine objects and stay";
    std::vector<Reflect::Object*> all;
    // The filter accepts everything, so the missing component was left out because it is
    // destroyed.
    cache.AddObjectsTo(&all, [](Reflect::Object*) { return true; });
    EXPECT_EQ(all, std::vector<Reflect::Object*>{&plain});
}

TEST_F(ContainersTest, CacheKeepsAnsweringMissesAndHitsWhateverNumberOfTypesItHolds) {
    // The objects are made once and outlive each cache below, which is handed plain pointers to
    // them.
    const std::vector<std::unique_ptr<Reflect::Object>> objects = MakeNumbered(std::make_index_sequence<70>());
    // A type table that fills up makes a miss probe forever: the look-ups run in a child process with an alarm.
    EXPECT_EXIT(
        {
            alarm(10);
            for (std::size_t count = 1; count <= objects.size(); ++count) {
                // A new cache for each size from 1 to 70 means that each fill level is tested,
                // including those just before and after the type table grows.
                TypedCache cache;
                Reflect::Object* found = nullptr;
                // The exit code tells which step failed: 1 for a refused registration, 2 for an
                // answer to a type nobody supplies, 3 for a wrong or missing hit. Code 0 is the
                // one the test expects.
                for (std::size_t i = 0; i < count; ++i)
                    if (!cache.TryRegister(objects[i].get(), found))
                        std::_Exit(1);
                if (cache.TryGet(&Reflect::TypeOf<IA>(), found) || found)
                    std::_Exit(2);
                for (std::size_t i = 0; i < count; ++i)
                    if (!cache.TryGet(&objects[i]->GetType(), found) || found != objects[i].get())
                        std::_Exit(3);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ContainersTest, InternalObjectsBuildOthersButAreNotHandedOut) {
    // B is registered before the A it needs; the container sorts before building, so the order
    // here does not matter. The internal tag hides A from callers, not from B's constructor.
    ConfigurableDependencyContainer container([](ContainerBuilder& b) {
        b.Register<B>();
        b.Register<A>().AsInternal();
    });
    B* b = Resolve<B>(container);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->a, nullptr);
    EXPECT_EQ(Resolve<IA>(container), nullptr);
    EXPECT_EQ(Resolve<A>(container), nullptr);
    std::vector<Reflect::Object*> external;
    container.GetAllRegisteredExternalObjects(&external);
    EXPECT_EQ(external, std::vector<Reflect::Object*>{b});
    // Unlike the external listing above, this one includes internal objects: it finds the A that B
    // holds.
    std::vector<IA*> all;
    ContainersExtensions::GetAllRegisteredObjectsOfType(&container, &all);
    EXPECT_EQ(all, std::vector<IA*>{b->a});
    // The check without building follows the same rule as a lookup, so the internal A does not
    // make IA resolvable.
    EXPECT_FALSE(container.CanBeResolvedSafe(&Reflect::TypeOf<IA>()));
    EXPECT_TRUE(container.CanBeResolvedSafe(&Reflect::TypeOf<IB>()));
}

TEST_F(ContainersTest, TwoObjectsOfOneInterfaceAnswerByBuildOrderAndEachByItsClass) {
    ConfigurableDependencyContainer container([](ContainerBuilder& b) {
        b.Register<X2>();
        b.Register<X1>();
    });
    // Registrations that need nothing from each other are built in reverse: X1 first.
    IX* ix = Resolve<IX>(container);
    EXPECT_NE(dynamic_cast<X1*>(ix), nullptr);
    EXPECT_EQ(Resolve<IX>(container), ix);
    // X2 lost the interface to X1 but can still be reached by its own class.
    EXPECT_NE(Resolve<X2>(container), nullptr);
}

TEST_F(ContainersTest, ComposeRunsAgainOnEveryCheckButObjectsAreBuiltOnce) {
    auto* root = Engine::SceneObject::Create("root")->AddComponent<TestRoot>();
    root->compose = [](ICanRegisterContainerBuilder& b) { b.Register<A>(); };
    // The first lookup composes, builds and keeps the A; the later one returns the same pointer.
    A* first = Resolve<A>(*root);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(A::alive, 1);
    EXPECT_TRUE(root->CanBeResolvedSafe(&Reflect::TypeOf<IA>()));
    EXPECT_TRUE(root->CanBeResolvedSafe(&Reflect::TypeOf<IA>()));
    EXPECT_FALSE(root->HasLoops());
    // Four calls: one for the build, one for each of the two resolve checks and one for the loop
    // check. The checks work on a fresh builder each time, so compose has to tolerate being run
    // repeatedly.
    EXPECT_EQ(root->composeCalls, 4);
    EXPECT_EQ(Resolve<A>(*root), first);
    EXPECT_EQ(A::alive, 1);
    // The container goes with its scene object and frees the A, so the pointer in first must not
    // be used after this.
    Engine::Object::DestroyImmediate(root->GetSceneObject());
    EXPECT_EQ(A::alive, 0) << "built objects live as long as the container";
}

TEST_F(ContainersTest, ALoopFailsTheFirstLookUpThenNothingAnswers) {
    int composed = 0;
    ConfigurableDependencyContainer container([&](ContainerBuilder& b) {
        ++composed;
        b.Register<P>();
        b.Register<Q>();
        b.Register<A>();
    });
    // The loop check composes once and reports the loop as a result, without throwing.
    EXPECT_TRUE(container.HasLoops());
    Reflect::Object* found = nullptr;
    try {
        // A is outside the loop, but one lookup builds the entire container, so asking for it
        // fails too.
        container.TryResolve(&Reflect::TypeOf<A>(), found);
        FAIL();
    } catch (const Exceptions::DependencyLoopException& e) {
        EXPECT_EQ(e.Message(), "Dependency graph has a loop.");
    }
    // After the failed build a further lookup is a plain miss. The count of 2 below, one for the
    // loop check and one for the build, shows that it does not compose again.
    EXPECT_FALSE(container.TryResolve(&Reflect::TypeOf<A>(), found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(composed, 2);
}

TEST_F(ContainersTest, TwoComponentsOfOneClassUnderAChildrenContainerFailOnFirstUse) {
    auto* obj = Engine::SceneObject::Create("holder");
    auto* container = obj->AddComponent<ChildrenDependencyContainer>();
    obj->AddComponent<CompB>();
    // Components are built in reverse, so the one on the child is in the cache first, and the
    // error names it as the one already registered. The one on the holder is refused.
    auto* builtFirst = Engine::SceneObject::Create("child", obj)->AddComponent<CompB>();
    try {
        Resolve<CompB>(*container);
        FAIL();
    } catch (const Exceptions::DependencyAlreadyRegistered& e) {
        EXPECT_EQ(e.Message(),
                  "Dependency of type DiTests::CompB is already registered: " + builtFirst->ToString() + ".");
    }
}

TEST_F(ContainersTest, ChildrenContainerSkipsTransformsContainersAndIgnoredObjects) {
    auto* obj = Engine::SceneObject::Create("holder");
    auto* container = obj->AddComponent<ChildrenDependencyContainer>();
    // The container's own object is searched as well as its children, so this component is the one
    // expected result.
    auto* a = obj->AddComponent<CompA>();
    auto* ignored = Engine::SceneObject::Create("ignored", obj);
    // The marker works for the object it sits on and hides the CompB beside it.
    ignored->AddComponent<IgnoreByContainer>();
    ignored->AddComponent<CompB>();
    auto* inactive = Engine::SceneObject::Create("inactive", obj);
    inactive->AddComponent<CompB>();
    // An inactive child is passed over too, without any marker.
    inactive->SetActive(false);
    std::vector<Reflect::Object*> objects;
    container->GetAllRegisteredExternalObjects(&objects);
    EXPECT_EQ(objects, std::vector<Reflect::Object*>{a});
}

TEST_F(ContainersTest, ListContainerLogsAndSkipsBadEntries) {
    auto* obj = Engine::SceneObject::Create("list");
    auto* container = obj->AddComponent<ListDependencyContainer>();
    auto* gone = obj->AddComponent<CompB>();
    auto* a = obj->AddComponent<CompA>();
    // The order of adding gives the indexes in the log: 0 for the component destroyed later, 1 for
    // the scene object, 2 for the valid one.
    container->Add(gone);
    container->Add(Engine::SceneObject::Create("scene object"));
    container->Add(a);
    // Destroyed after it was added but before the first lookup. Entries are judged when the
    // container builds, so this one is logged as null and the rest still register.
    Engine::Object::DestroyImmediate(gone);
    EXPECT_EQ(Resolve<IA>(*container), static_cast<IA*>(a));
    auto errors = log.Messages(Engine::LogLevel::Error);
    EXPECT_EQ(errors, std::vector<std::string>{"Dependency at index 0 is null."});
    auto warnings = log.Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("index 1"), std::string::npos);
    EXPECT_NE(warnings[0].find("ignored"), std::string::npos);
}

TEST_F(ContainersTest, FallbackSearchesTheSceneForEngineTypesOnly) {
    auto* fallback = Engine::SceneObject::Create("fallback")->AddComponent<FallbackDependencyContainer>();
    auto* marked = Engine::SceneObject::Create("marked");
    marked->AddComponent<IgnoreByContainer>();
    marked->AddComponent<CompA>();
    // The scene does hold a CompA, but its object carries the ignore marker, so the search passes
    // over it.
    EXPECT_EQ(Resolve<CompA>(*fallback), nullptr);
    auto* a = Engine::SceneObject::Create("plain")->AddComponent<CompA>();
    EXPECT_EQ(Resolve<IA>(*fallback), nullptr) << "not an engine type";
    EXPECT_TRUE(fallback->CanBeResolvedSafe(&Reflect::TypeOf<CompA>()));
    // The same type missed before this component existed, so an earlier miss does not block a
    // later hit.
    EXPECT_EQ(Resolve<CompA>(*fallback), a);
    EXPECT_FALSE(fallback->CanBeResolvedSafe(&Reflect::TypeOf<IA>()));
    std::vector<Reflect::Object*> objects;
    fallback->GetAllRegisteredExternalObjects(&objects);
    // The container answers by searching and has no registrations of its own to list, even right
    // after a successful lookup.
    EXPECT_TRUE(objects.empty());
}

TEST_F(ContainersTest, TheLatestEnabledRootAnswersGlobalLookUps) {
    // Builds a root whose child object carries a children container and one CompA, and returns the
    // root together with the component expected to answer through it.
    auto makeRoot = [](const char* name) {
        auto* obj = Engine::SceneObject::Create(name);
        auto* root = obj->AddComponent<RootDependencyContainer>();
        auto* child = Engine::SceneObject::Create("services", obj);
        child->AddComponent<ChildrenDependencyContainer>();
        return std::pair{root, child->AddComponent<CompA>()};
    };
    auto [firstRoot, firstA] = makeRoot("first");
    auto [secondRoot, secondA] = makeRoot("second");
    EXPECT_EQ(RootDependencyContainer::InstancesCount(), 2);
    IA* found = nullptr;
    ASSERT_TRUE(Di::TryResolveGlobally(found));
    EXPECT_EQ(found, static_cast<IA*>(secondA));
    // With the second root disabled, the global lookup falls back to the one enabled before it.
    secondRoot->SetEnabled(false);
    ASSERT_TRUE(Di::TryResolveGlobally(found));
    EXPECT_EQ(found, static_cast<IA*>(firstA));
    EXPECT_TRUE(firstRoot->CanBeResolvedSafe(&Reflect::TypeOf<IA>()));
    EXPECT_FALSE(firstRoot->CanBeResolvedSafe(&Reflect::TypeOf<IB>()));
}

TEST_F(ContainersTest, TwoRootsOnOneObjectAnswerWithoutAskingEachOther) {
    auto* obj = Engine::SceneObject::Create("roots");
    auto* first = obj->AddComponent<RootDependencyContainer>();
    auto* second = obj->AddComponent<RootDependencyContainer>();
    obj->AddComponent<ChildrenDependencyContainer>();
    auto* a = Engine::SceneObject::Create("services", obj)->AddComponent<CompA>();
    // Both roots sit on one object, where each could come across the other as a container. IB is
    // the telling case: a hit ends the search early, while a miss would pass back and forth
    // without end if the roots asked each other.
    for (RootDependencyContainer* root : {first, second}) {
        EXPECT_EQ(Resolve<IA>(*root), static_cast<IA*>(a));
        EXPECT_EQ(Resolve<IB>(*root), nullptr) << "a type nobody supplies is a plain miss";
        EXPECT_TRUE(root->CanBeResolvedSafe(&Reflect::TypeOf<IA>()));
        EXPECT_FALSE(root->CanBeResolvedSafe(&Reflect::TypeOf<IB>()));
        std::vector<Reflect::Object*> objects;
        root->GetAllRegisteredExternalObjects(&objects);
        // The component is listed once for each root, not a second time by way of the other.
        EXPECT_EQ(objects, (std::vector<Reflect::Object*>{a}));
    }
    IB* missing = nullptr;
    EXPECT_FALSE(Di::TryResolveGlobally(missing));
}

TEST_F(ContainersTest, ARootNeverAnswersWithAPlainObjectWhoseContainerIsGone) {
    auto* global = Engine::SceneObject::Create("global");
    global->AddComponent<RootDependencyContainer>();
    // Adds a child under the global object with its own container, so that one set of services can
    // be destroyed while the root lives on.
    auto addServices = [&](const char* name, std::function<void(ICanRegisterContainerBuilder&)> compose) {
        auto* obj = Engine::SceneObject::Create(name, global);
        obj->AddComponent<TestRoot>()->compose = std::move(compose);
        return obj;
    };
    Engine::SceneObject* first = addServices("first", [](ICanRegisterContainerBuilder& b) { b.Register<X1>(); });
    addServices("second", [](ICanRegisterContainerBuilder& b) { b.Register<X2>(); });
    IX* x = nullptr;
    ASSERT_TRUE(Di::TryResolveGlobally(x));
    EXPECT_NE(dynamic_cast<X1*>(x), nullptr);
    X1* x1 = nullptr;
    // X1 is asked for by class as well as through IX, so the root has answered both ways with the
    // object that is about to be freed.
    ASSERT_TRUE(Di::TryResolveGlobally(x1));

    Engine::Object::Destroy(first);
    // Destroy is deferred; this step carries it out and frees the first container with its X1.
    Step();
    // The first container freed its X1: what the root remembered for it must not be read again.
    EXPECT_FALSE(Di::TryResolveGlobally(x1));
    ASSERT_TRUE(Di::TryResolveGlobally(x));
    EXPECT_NE(dynamic_cast<X2*>(x), nullptr) << "the next live answer";
}

TEST_F(ContainersTest, GetInstanceOutsideTheRegistryNamesTheBound) {
    Engine::SceneObject::Create("root")->AddComponent<RootDependencyContainer>();
    struct Case {
        int index;
        std::string message;
    };
    // With one root the valid range is index 0 alone, so -1 and 1 are the nearest values outside
    // it. The upper message includes the current count.
    for (const Case& c :
         {Case{-1, "Index cannot be negative."}, Case{1, "Index cannot be greater or equal to InstancesCount (1)."}}) {
        try {
            RootDependencyContainer::GetInstance(c.index);
            FAIL();
        } catch (const Exceptions::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.ParamName(), "index");
            EXPECT_EQ(e.ActualValue(), c.index);
        }
    }
    EXPECT_NE(RootDependencyContainer::GetInstance(0), nullptr);
}

} // namespace
