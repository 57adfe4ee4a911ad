// Component injection: a woken scene, the walk and its nested resolvers, the search order and its cache,
// errors, the pools, the facade and the settings asset.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/containers/fallback_dependency_container.h"
#include "di/di.h"
#include "di/di_test_types.h"
#include "di/exceptions/dependency_not_resolved_exception.h"
#include "di/exceptions/errors.h"
#include "di/exceptions/not_injectable_exception.h"
#include "di/injection_test_types.h"
#include "di/resolution/injection.h"
#include "di/resolution/resolution_context.h"
#include "di/resolution/resolver_pool.h"
#include "di/resolver.h"
#include "di/root_dependency_container.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"

namespace {

using namespace Corvane::DIFramework;
using namespace DiTests;
using Engine::SceneObject;
using Resolution::Injection;

using ComponentInjectionTest = InjectionTest;

// Builds small scene trees, injects them, and checks which component received which collaborator,
// in what order, and what was logged or thrown. Tests about waking create their objects inside an
// Engine::WakeBatch scope, so nothing wakes until the closing brace, when the tree and the fields
// set on it are complete. Other tests call Di::Inject, the resolver pool or the Injection
// functions directly and see the result at once. Step advances frames where removal, Start or
// Update matters.
SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent);
}

/// A root container whose test container supplies `GlobalService`, with a fallback container beside it.
SceneObject* MakeRootContainer() {
    SceneObject* root = Make("Root");
    root->AddComponent<RootDependencyContainer>();
    // The function is assigned after AddComponent has returned, so call this helper inside a
    // WakeBatch, as both users here do; the registrations are then in place before the container
    // wakes.
    root->AddComponent<TestRoot>()->compose = [](ICanRegisterContainerBuilder& b) { b.Register<GlobalService>(); };
    root->AddComponent<Containers::FallbackDependencyContainer>();
    return root;
}

// World holds a resolver and a service, with Player and its child Body below. Hud, also under
// World, has a resolver of its own and an OtherComp, with Panel below. Player therefore combines
// World's service with the OtherComp beside it, Body needs a registered global and a component on
// a separate root object, and Panel has to look two levels up for its service.
TEST_F(ComponentInjectionTest, AWokenSceneRunsEveryConstructWithItsCollaboratorsBeforeAnyOtherAwake) {
    ServiceComp* worldService = nullptr;
    Consumer* player = nullptr;
    OtherComp* playerOther = nullptr;
    GlobalUser* body = nullptr;
    FarComp* far = nullptr;
    OtherComp* hudOther = nullptr;
    Consumer* panel = nullptr;
    {
        Engine::WakeBatch batch;
        MakeRootContainer();
        far = Make("Far")->AddComponent<FarComp>();
        SceneObject* world = Make("World");
        world->AddComponent<Resolver>();
        worldService = world->AddComponent<ServiceComp>();
        SceneObject* playerObject = Make("Player", world);
        player = playerObject->AddComponent<Consumer>();
        playerOther = playerObject->AddComponent<OtherComp>();
        body = Make("Body", playerObject)->AddComponent<GlobalUser>();
        SceneObject* hud = Make("Hud", world);
        hud->AddComponent<Resolver>();
        hudOther = hud->AddComponent<OtherComp>();
        panel = Make("Panel", hud)->AddComponent<Consumer>();
        Make("Probe", world)->AddComponent<NoConstruct>();
    }
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];

    EXPECT_EQ(player->service, worldService);
    EXPECT_EQ(player->other, playerOther);
    ASSERT_NE(body->global, nullptr);
    EXPECT_EQ(GlobalService::built, 1);
    EXPECT_EQ(body->far, far);
    EXPECT_EQ(panel->service, worldService) << "the nested resolver looks up through its ancestors";
    EXPECT_EQ(panel->other, hudOther);
    EXPECT_EQ(player->constructs, 1);
    EXPECT_EQ(panel->constructs, 1) << "the outer run stops at the nested resolver";

    const auto& calls = Calls().Entries();
    auto firstAwake =
        std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("Awake"); });
    auto lastConstruct =
        std::find_if(calls.rbegin(), calls.rend(), [](const std::string& c) { return c.starts_with("Construct"); });
    // Player, Body and Panel make three. If World's run also entered Hud's subtree, Panel would
    // add a fourth entry.
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("Construct"); }), 3);
    // The base of a reverse iterator points one past its element, which is why the right side adds
    // 1. With Constructs at 0, 1 and 2 and the first Awake at 3, this compares 3 < 4. A Construct
    // at 4 after that Awake would give 5 < 4 and fail.
    EXPECT_LT(lastConstruct.base() - calls.begin(), firstAwake - calls.begin() + 1);
    // World's run handles Player and then its child Body before Hud's run reaches Panel.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"Construct Player", "Construct Body", "Construct Panel"}));

    Step();
    std::vector<Resolver*> left;
    Engine::SceneManager::FindObjectsOfType(left);
    EXPECT_TRUE(left.empty()) << "resolvers remove themselves after a successful run";
}

TEST_F(ComponentInjectionTest, ASecondResolverOnAnObjectIsRefusedSoConstructRunsOnce) {
    Consumer* player = nullptr;
    {
        Engine::WakeBatch batch;
        SceneObject* world = Make("World");
        world->AddComponent<ServiceComp>();
        ASSERT_NE(world->AddComponent<Resolver>(), nullptr);
        // The refused call returns null and logs one error instead of throwing. The first resolver
        // stays in place and does the single run counted below.
        EXPECT_EQ(world->AddComponent<Resolver>(), nullptr);
        SceneObject* playerObject = Make("Player", world);
        player = playerObject->AddComponent<Consumer>();
        playerObject->AddComponent<OtherComp>();
    }
    EXPECT_EQ(player->constructs, 1);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Can't add Corvane::DIFramework::Resolver to World: only one "
                                       "Corvane::DIFramework::Resolver is allowed per object and it already has "
                                       "Corvane::DIFramework::Resolver"});
}

TEST_F(ComponentInjectionTest, TheWalkStopsAtNestedResolversAndTheFastPathTakesEverything) {
    SceneObject* world = nullptr;
    SceneObject* inactive = nullptr;
    Consumer* below = nullptr;
    {
        Engine::WakeBatch batch;
        world = Make("World");
        world->AddComponent<Resolver>();
        world->AddComponent<ServiceComp>();
        world->AddComponent<OtherComp>();
        SceneObject* child = Make("Child", world);
        child->AddComponent<Consumer>();
        child->AddComponent<NoConstruct>();
        SceneObject* nested = Make("Nested", world);
        nested->AddComponent<Resolver>();
        nested->AddComponent<Consumer>();
        inactive = Make("Inactive", child);
        inactive->SetActive(false);
        inactive->AddComponent<Resolver>();
        below = Make("Below", inactive)->AddComponent<Consumer>();

        // Called by hand while the batch is open, so the tree is examined before any resolver has
        // run or removed itself. From World the walk takes the Consumer on Child, then stops at
        // Nested and at Inactive because each carries a resolver, active or not.
        auto walked = Injection::GetAffectedComponents(world, nullptr);
        ASSERT_EQ(walked.size(), 1u) << "no-Construct components, resolvers and nested subtrees are left out";
        EXPECT_EQ(walked[0].first->GetSceneObject()->GetName(), "Child");
        EXPECT_EQ(walked[0].second, 1);
        std::vector<Injection::AffectedComponent> fast;
        // World and Nested both have an active resolver, so the fast path declines and leaves the
        // list empty; the caller must use the walk instead.
        EXPECT_FALSE(Injection::TryGetAffectedComponentsFast(&fast, world, nullptr)) << "two active resolvers";
        EXPECT_TRUE(fast.empty());
        // Index 0 is Child because it was created before Nested, so keep that order. The only
        // resolver below Child sits on an inactive object and does not count, so the fast path
        // accepts and returns Child's own Consumer followed by the one on Below.
        EXPECT_TRUE(Injection::TryGetAffectedComponentsFast(&fast, world->GetTransform()->GetChild(0)->GetSceneObject(),
                                                            nullptr));
        ASSERT_EQ(fast.size(), 2u) << "inactive parts and their resolvers' subtrees are taken, all at depth 0";
        EXPECT_EQ(fast[1].first, below);
        EXPECT_EQ(fast[1].second, 0);
    }
    EXPECT_EQ(below->constructs, 0) << "not woken, and the walk skips the inactive resolver's subtree";

    // With the nested resolver gone from the active part, the outer run takes the fast path: the inactive
    // resolver is not counted and its subtree is injected too.
    Calls().Clear();
    SceneObject* solo = nullptr;
    Consumer* deep = nullptr;
    {
        Engine::WakeBatch batch;
        solo = Make("Solo");
        solo->AddComponent<Resolver>();
        solo->AddComponent<ServiceComp>();
        solo->AddComponent<OtherComp>();
        SceneObject* hidden = Make("Hidden", solo);
        hidden->SetActive(false);
        hidden->AddComponent<Resolver>();
        deep = Make("Deep", hidden)->AddComponent<Consumer>();
    }
    EXPECT_EQ(deep->constructs, 1);
    // Deep's parent is Hidden, which becomes active here for the first time and wakes its own
    // resolver. Deep was already constructed by Solo's run, so this is its second Construct;
    // components under an inactive resolver must tolerate being injected twice.
    deep->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->SetActive(true);
    EXPECT_EQ(deep->constructs, 2) << "the nested resolver still runs when its object is first activated";
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
    (void)inactive;
}

TEST_F(ComponentInjectionTest, ALocalAnswerIsNotSharedButOneFromTheAncestorsIsForTheRestOfTheRun) {
    ServiceComp* parentService = nullptr;
    ServiceOnly* ownFirst = nullptr;
    ServiceOnly* ownSecond = nullptr;
    ServiceComp* ownFirstService = nullptr;
    ServiceComp* ownSecondService = nullptr;
    Consumer* first = nullptr;
    Consumer* second = nullptr;
    SelfAsker* asker = nullptr;
    {
        Engine::WakeBatch batch;
        SceneObject* parent = Make("Parent");
        parentService = parent->AddComponent<ServiceComp>();
        parent->AddComponent<OtherComp>();
        SceneObject* resolverObject = Make("Resolver", parent);
        auto* resolver = resolverObject->AddComponent<Resolver>();
        // The mask on the next line counts only while this flag is set; otherwise the default from
        // the settings applies. Both are set inside the batch because the run at wake-up uses
        // them.
        SetField(resolver, "_overrideDependencySource", true);
        SetField(resolver, "_dependencySource", DependencySource::Local | DependencySource::Parent);
        // Two objects each with a service of the same class beside the component asking for one.
        auto own = [&](const char* name, ServiceOnly*& asking, ServiceComp*& service) {
            SceneObject* obj = Make(name, resolverObject);
            asking = obj->AddComponent<ServiceOnly>();
            service = obj->AddComponent<ServiceComp>();
        };
        // Two such objects are needed: if the first local answer were shared, OwnSecond would
        // receive the service of OwnFirst.
        own("OwnFirst", ownFirst, ownFirstService);
        own("OwnSecond", ownSecond, ownSecondService);
        // First must come before Second. It has no service of its own, so its lookup climbs to
        // Parent and the answer is kept for the run. Second is visited later and gets that kept
        // answer despite the ServiceComp beside it. In the opposite order Second would find its
        // own service, as OwnFirst does.
        first = Make("First", resolverObject)->AddComponent<Consumer>();
        SceneObject* secondObject = Make("Second", resolverObject);
        second = secondObject->AddComponent<Consumer>();
        secondObject->AddComponent<ServiceComp>();
        asker = Make("Asker", resolverObject)->AddComponent<SelfAsker>();
    }
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
    EXPECT_EQ(ownFirst->service, ownFirstService);
    EXPECT_EQ(ownSecond->service, ownSecondService) << "an answer found on the asking object is not cached";
    EXPECT_EQ(first->service, parentService);
    EXPECT_EQ(second->service, parentService) << "the cache answers before the component's own object";
    EXPECT_EQ(asker->self, asker) << "the first component of its class on its object is itself";
}

TEST_F(ComponentInjectionTest, ConstructMethodsRunOwnBeforeInheritedAndAnIntegerParameterIsRefused) {
    SceneObject* obj = Make("Obj");
    obj->AddComponent<ServiceComp>();
    obj->AddComponent<OtherComp>();
    auto* twoStep = obj->AddComponent<TwoStep>();
    // There is no Resolver component here; the facade injects before it returns, so the results
    // can be read on the next line.
    Di::Inject(obj);
    EXPECT_EQ(twoStep->order, std::vector<std::string>{"own first"});
    EXPECT_EQ(twoStep->constructs, 1);
    EXPECT_NE(twoStep->other, nullptr);

    SceneObject* bad = Make("Bad");
    bad->AddComponent<ServiceComp>();
    auto* intConstruct = bad->AddComponent<IntConstruct>();
    // A plain try block lets the test inspect the members of the exception, and FAIL catches the
    // case where nothing is thrown.
    try {
        Di::Inject(bad);
        FAIL() << "expected NotInjectableException";
    } catch (const Exceptions::NotInjectableException& e) {
        EXPECT_EQ(e.Component(), intConstruct);
        EXPECT_EQ(e.ConstructorName(), "Construct");
        EXPECT_EQ(e.Message(), "Bad (DiTests::IntConstruct)'s Construct method is not injectable.");
    }
    // Bad does carry a ServiceComp that could have been supplied, so the null shows that the
    // method was refused as a whole and not called with part of its arguments.
    EXPECT_EQ(intConstruct->service, nullptr);
    EXPECT_FALSE(Injection::IsInjectable(&Reflect::TypeOf<IntConstruct>()));
    // Having no Construct method is acceptable, as there is nothing to refuse; only a method with
    // an unsuitable parameter makes a class not injectable.
    EXPECT_TRUE(Injection::IsInjectable(&Reflect::TypeOf<NoConstruct>()));
}

TEST_F(ComponentInjectionTest, AMissingCollaboratorStopsTheRunWhereItIs) {
    SceneObject* obj = Make("Obj");
    obj->AddComponent<ServiceComp>();
    // Children are handled in the order they are created. A succeeds, B finds the service on Obj
    // but no IOther, and C is not reached, so moving these lines changes what the test proves.
    SceneObject* a = Make("A", obj);
    auto* before = a->AddComponent<ServiceOnly>();
    auto* failing = Make("B", obj)->AddComponent<Consumer>();
    auto* after = Make("C", obj)->AddComponent<ServiceOnly>();
    const std::size_t freeResolvers = Resolution::ResolverPool::FreeCount();
    try {
        Di::Inject(obj);
        FAIL() << "expected DependencyNotResolvedException";
    } catch (const Exceptions::DependencyNotResolvedException& e) {
        EXPECT_EQ(e.Component(), failing);
        EXPECT_EQ(e.Type(), &Reflect::TypeOf<IOther>());
        EXPECT_EQ(e.Message(), "B (DiTests::Consumer): did not resolve dependency of type DiTests::IOther.");
    }
    // A stopped run is not rolled back. A keeps its collaborator and stays enabled, while B and C
    // end up disabled without their Construct having run.
    EXPECT_EQ(before->constructs, 1);
    EXPECT_EQ(failing->constructs, 0);
    EXPECT_EQ(after->constructs, 0);
    EXPECT_TRUE(before->GetEnabled());
    EXPECT_FALSE(failing->GetEnabled()) << "it never received its collaborators";
    EXPECT_FALSE(after->GetEnabled()) << "the stopped run never injected it";
    // A run borrows one resolver and must return it even when it throws. With 3 free beforehand,
    // one is taken and given back, leaving 3. With 0 free, a new one is made and its return leaves
    // 1, hence the maximum with 1.
    EXPECT_EQ(Resolution::ResolverPool::FreeCount(), std::max<std::size_t>(freeResolvers, 1))
        << "the run resolver went back to the pool";
}

TEST_F(ComponentInjectionTest, LocalOnlySourcesMissAParentsServiceAndAResolverRunsOnce) {
    Resolver* resolver = nullptr;
    ServiceOnly* child = nullptr;
    {
        Engine::WakeBatch batch;
        SceneObject* parent = Make("Parent");
        parent->AddComponent<ServiceComp>();
        SceneObject* obj = Make("Obj", parent);
        resolver = obj->AddComponent<Resolver>();
        SetField(resolver, "_overrideDependencySource", true);
        SetField(resolver, "_dependencySource", DependencySource::Local);
        child = obj->AddComponent<ServiceOnly>();
        // The only service sits on Parent, which the Local source leaves out. Because Resolve is
        // called by hand, the exception reaches the caller; a run started by waking reports to the
        // log instead.
        EXPECT_THROW(resolver->Resolve(), Exceptions::DependencyNotResolvedException);
    }
    // True means that a run has started, not that it succeeded. This is what keeps the wake-up
    // from repeating the failed run and logging an error.
    EXPECT_TRUE(resolver->IsResolved());
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << "the wake-up found the run already started";
    Step();
    EXPECT_EQ(child->GetSceneObject()->GetComponent<Resolver>(), resolver) << "a failed run leaves it in place";

    // A woken resolver ignores later calls.
    SceneObject* other = Make("Other");
    other->AddComponent<ServiceComp>();
    auto* once = other->AddComponent<ServiceOnly>();
    {
        Engine::WakeBatch batch;
        auto* r = other->AddComponent<Resolver>();
        // By default a resolver removes itself after a successful run. Keeping it lets the calls
        // to Resolve and EnsureInitialized below reach a resolver that has already finished.
        SetField(r, "_destroyWhenFinished", false);
    }
    EXPECT_EQ(once->constructs, 1);
    other->GetComponent<Resolver>()->Resolve();
    other->GetComponent<Resolver>()->EnsureInitialized();
    EXPECT_EQ(once->constructs, 1);
    Step();
    EXPECT_NE(other->GetComponent<Resolver>(), nullptr);
}

TEST_F(ComponentInjectionTest, AWokenResolverThatFailsIsReportedAsAnErrorAndItsComponentIsDisabled) {
    ServiceOnly* lonely = nullptr;
    {
        Engine::WakeBatch batch;
        SceneObject* obj = Make("Lonely");
        obj->AddComponent<Resolver>();
        lonely = obj->AddComponent<ServiceOnly>();
    }
    // The failing run was started by waking, with no caller to catch an exception, so the message
    // is looked for in the log.
    EXPECT_TRUE(log.Contains("Lonely (DiTests::ServiceOnly): did not resolve dependency of type DiTests::IService."));
    Step(3);
    EXPECT_EQ(lonely->starts, 0) << "a component left without collaborators does not start";
    EXPECT_EQ(lonely->updates, 0);
    lonely->SetEnabled(true);
    Step();
    EXPECT_EQ(lonely->starts, 1000) << "enabling it again is the caller's decision";
}

TEST_F(ComponentInjectionTest, TheFacadeCreatesFromGlobalsAndRefusesAbstractTypes) {
    {
        Engine::WakeBatch batch;
        MakeRootContainer();
    }
    auto created = Di::Create<NeedsGlobal>();
    ASSERT_NE(created, nullptr);
    IGlobal* global = nullptr;
    ASSERT_TRUE(Di::TryResolveGlobally(global));
    // Two separate requests give the same pointer, so the created object shares the container's
    // instance and does not get one of its own.
    EXPECT_EQ(created->global, global);
    EXPECT_TRUE(Di::CanBeResolvedGloballySafe<IGlobal>());
    // Nothing registers IOther, and this query answers false for it instead of throwing.
    EXPECT_FALSE(Di::CanBeResolvedGloballySafe<IOther>());
    EXPECT_EQ(Di::GetAllRegisteredExternalObjects().size(), 1u);

    try {
        Di::Create<AbstractPlain>();
        FAIL() << "expected ArgumentException";
    } catch (const Exceptions::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "DiTests::AbstractPlain is abstract and thus cannot be instantiated.");
    }
    try {
        Di::Inject(nullptr);
        FAIL() << "expected ArgumentNullException";
    } catch (const Exceptions::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "sceneObject");
    }
    Reflect::Object* none = nullptr;
    // The output variable is valid, so the null type is the argument being refused.
    EXPECT_THROW(Di::TryResolveGlobally(nullptr, none), Exceptions::ArgumentNullException);
}

TEST_F(ComponentInjectionTest, WithoutASettingsAssetTheFirstInjectionWarnsOnceAndSearchesEverywhere) {
    // A loader that returns null acts as Resources without a settings asset. It has to be
    // installed before the first injection, which is when the settings are looked up.
    ResourcesBridge::SetLoader([](const Reflect::Type&, std::string_view) -> Engine::Object* { return nullptr; });
    SceneObject* parent = Make("Parent");
    auto* service = parent->AddComponent<ServiceComp>();
    SceneObject* obj = Make("Obj", parent);
    auto* consumer = obj->AddComponent<ServiceOnly>();
    // Creating objects and adding ordinary components does not ask for the settings, so no warning
    // is due yet.
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty());
    obj->AddComponent<Resolver>();
    Di::Inject(obj);
    // The service is on the parent, so finding it shows that the settings created as a replacement
    // search beyond the component's own object.
    EXPECT_EQ(consumer->service, service);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"DI Settings were not found in Resources. Creating..."});
}

TEST_F(ComponentInjectionTest, TheSettingsDefaultSourcesApplyUnlessAResolverOverridesThem) {
    SetField(settings, "_defaultDependencySource", DependencySource::Local);
    SceneObject* parent = Make("Parent");
    parent->AddComponent<ServiceComp>();
    SceneObject* obj = Make("Obj", parent);
    obj->AddComponent<ServiceOnly>();
    // Keeps the resolver added below from waking. With Local as the default it would run at once
    // and fail, since the service is on Parent.
    obj->SetActive(false);
    auto* resolver = obj->AddComponent<Resolver>();
    EXPECT_EQ(resolver->EffectiveDependencySource(), DependencySource::Local);
    SetField(resolver, "_overrideDependencySource", true);
    // The resolver's own mask was not touched, so All is its initial value; setting the flag alone
    // is enough to replace the Local default.
    EXPECT_EQ(resolver->EffectiveDependencySource(), DependencySources::All);
    EXPECT_TRUE(settings->ShouldBeBaked("evorun_game_flow"));
    EXPECT_FALSE(settings->ShouldBeBaked("evorun_di"));
    EXPECT_THROW(settings->ShouldBeBaked(nullptr), Exceptions::ArgumentNullException);
    // The surrounding blanks matter. Taken literally, the pattern would demand two spaces before
    // the start of the text and could not match, so the check after OnValidate passes only if the
    // blanks are dropped. The same name was rejected a few lines above.
    SetField(settings, "_bakedAssembliesRegex", std::string("  ^evorun_di$ \n"));
    settings->OnValidate();
    EXPECT_TRUE(settings->ShouldBeBaked("evorun_di"));
}

TEST_F(ComponentInjectionTest, PoolsRefuseDoubleReturnsAndCachesCanBeInvalidated) {
    SceneObject* obj = Make("Obj");
    auto* resolver = Resolution::ResolverPool::Rent(obj, DependencySources::All);
    EXPECT_EQ(resolver->GetSceneObject(), obj);
    // Read while the resolver is still rented, so one accepted return must raise the count by
    // exactly one.
    const std::size_t free = Resolution::ResolverPool::FreeCount();
    Resolution::ResolverPool::Return(resolver);
    // The second return is ignored without an exception. With 0 free before, the count becomes 1
    // and not 2; a duplicate entry would let two runs rent the same resolver.
    Resolution::ResolverPool::Return(resolver);
    EXPECT_EQ(Resolution::ResolverPool::FreeCount(), free + 1);
    EXPECT_EQ(resolver->GetSceneObject(), nullptr);
    // The pool hands out the resolver that was just returned, so a pointer kept after Return may
    // already be serving another run. The object and sources are given anew with each Rent.
    EXPECT_EQ(Resolution::ResolverPool::Rent(obj, DependencySource::Local), resolver);
    Resolution::ResolverPool::Return(resolver);
    EXPECT_THROW(Resolution::ResolverPool::Return(nullptr), Exceptions::ArgumentNullException);
    EXPECT_THROW(Resolution::ResolverPool::Rent(nullptr, DependencySources::All), Exceptions::ArgumentNullException);

    // Filling the cache first gives the later emptiness check a meaning; without it the cache
    // might have been empty all along.
    Injection::WarmUp(&Reflect::TypeOf<Consumer>());
    EXPECT_FALSE(Injection::CacheIsEmpty());
    Injection::InvalidateCache();
    EXPECT_TRUE(Injection::CacheIsEmpty());
    // Both queries follow the invalidation, so they also show that entries are rebuilt on demand.
    // The list of dependencies is compared in order, which makes IOther before IService part of
    // what is checked.
    EXPECT_EQ(Injection::GetConstructMethods(&Reflect::TypeOf<TwoStep>()).size(), 2u);
    EXPECT_EQ(Injection::GetAllDependenciesOf(&Reflect::TypeOf<TwoStep>()),
              (std::vector<const Reflect::Type*>{&Reflect::TypeOf<IOther>(), &Reflect::TypeOf<IService>()}));
}

TEST_F(ComponentInjectionTest, ContextsAreEqualByMembersAndHashDestroyedMembersAsZero) {
    SceneObject* a = Make("A");
    auto* c = a->AddComponent<NoConstruct>();
    Resolution::ResolutionContext x{a, c};
    Resolution::ResolutionContext y{a, c};
    EXPECT_EQ(x, y);
    EXPECT_EQ(x.Hash(), y.Hash());
    // With instance ids 2 and 5 the hash is 794 xor 5, which is 799. The cast comes before the
    // multiplication, so the product wraps as an unsigned value instead of overflowing a signed
    // one.
    EXPECT_EQ(x.Hash(),
              (static_cast<std::size_t>(a->GetInstanceID()) * 397) ^ static_cast<std::size_t>(c->GetInstanceID()));
    // Each null member counts as 0, and 0 times 397 xor 0 is 0, so hashing an empty context does
    // not read an instance id through a null pointer.
    EXPECT_EQ((Resolution::ResolutionContext{nullptr, nullptr}.Hash()), 0u);
}

} // namespace
