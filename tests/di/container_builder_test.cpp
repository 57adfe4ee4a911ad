// Registration, ordering, coverage, constructor detection, factory refusals and pools of the builder.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/container_builder.h"
#include "di/container_builder_extensions.h"
#include "di/dependencies/composite_dependency.h"
#include "di/dependencies/type_dependency.h"
#include "di/di_test_types.h"
#include "di/engine_utils.h"
#include "di/exceptions/errors.h"
#include "di/internal_only_tag.h"
#include "di/pooling/list_pool.h"
#include "di/resolution/injection.h"
#include "di/resolution/poco_injection.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::DIFramework;
using namespace DiTests;

// Refuses each type it is asked for and leaves the out pointer untouched. A builder given this
// function can register, sort and check coverage, and can still build classes whose constructors
// take nothing; a constructor argument fails to resolve.
bool ResolveNothing(const Reflect::Type&, Reflect::Object*&) {
    return false;
}

class ContainerBuilderTest : public TestSupport::EngineTest {
protected:
    // The table of null and destroyed objects ends on a row with play mode off, and that flag is
    // set through a static call rather than held by the fixture, so it is put back on before the
    // base class tears down.
    void TearDown() override {
        EngineUtils::SetPlaying(true);
        TestSupport::EngineTest::TearDown();
    }
    ContainerBuilder builder{ResolveNothing};
    // Tags are looked up by the address of their type descriptor, so this pointer is the key to
    // search for in a tag set.
    const Reflect::Type* internalTag = &Reflect::TypeOf<InternalOnlyTag>();

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < builder.DependenciesCount(); ++i)
            names.emplace_back(builder.GetType(i)->Name());
        return names;
    }
};

// Runs null and destroyed objects through Register in both modes. In play mode each is an argument
// error; outside it the call returns normally but adds nothing, and a chained tag must then have
// no effect either.
TEST_F(ContainerBuilderTest, NullAndDestroyedObjectsFailInPlayModeAndAreSkippedOutsideItForTable) {
    enum class What { Null, Destroyed };
    struct Case {
        What what;
        bool playing;
    };
    for (Case c :
         {Case{What::Null, true}, Case{What::Destroyed, true}, Case{What::Null, false}, Case{What::Destroyed, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.what)) + (c.playing ? " playing" : " editing"));
        ContainerBuilder b(ResolveNothing);
        EngineUtils::SetPlaying(c.playing);
        Reflect::Object* obj = nullptr;
        if (c.what == What::Destroyed) {
            Engine::Ref<CompB> component = Engine::SceneObject::Create("gone")->AddComponent<CompB>();
            Engine::Object::DestroyImmediate(component.Get());
            obj = component.Get();
        }
        // A valid registration goes in first so that a misplaced tag would have an entry to land
        // on; with an empty builder the check on index 0 could not be made.
        b.Register<A>();
        if (c.playing) {
            try {
                b.Register(obj);
                FAIL() << "no error";
            } catch (const Exceptions::ArgumentNullException& e) {
                EXPECT_EQ(e.ParamName(), "obj");
            }
            continue;
        }
        // The skipped call still returns something to chain on. AsInternal must notice that the
        // last registration did not happen; otherwise it would tag index 0, which is A.
        b.Register(obj).AsInternal();
        EXPECT_FALSE(b.WasAbleToRegisterLast());
        ASSERT_EQ(b.DependenciesCount(), 1);
        EXPECT_TRUE(b.GetTags(0).empty()) << "a skipped registration tagged the one before it";
    }
}

TEST_F(ContainerBuilderTest, RegisterIfNotNullWithADestroyedObjectTagsNothing) {
    Engine::Ref<CompB> component = Engine::SceneObject::Create("gone")->AddComponent<CompB>();
    Engine::Object::DestroyImmediate(component.Get());
    builder.Register<A>();
    ContainerBuilderExtensions::RegisterIfNotNull(&builder, component.Get()).AsInternal();
    ASSERT_EQ(builder.DependenciesCount(), 1);
    EXPECT_TRUE(builder.GetTags(0).empty());
    // The skipped state must not stick: the next successful registration, X1 at index 1, takes its
    // tag as usual.
    builder.Register<X1>().AsInternal();
    EXPECT_EQ(builder.GetTags(1).count(internalTag), 1u);
}

TEST_F(ContainerBuilderTest, SortPutsEveryRegistrationAfterWhatItNeedsAndRefusesLoopsForTable) {
    struct Case {
        std::vector<const Reflect::Type*> registered;
        bool sorts;
        // For rows that do not sort, this equals the registration order: a refused sort must leave
        // the list as it was.
        std::vector<std::string> order;
    };
    // B needs IA, which A answers, so A has to come before B. In the third row X1 is unrelated to
    // both, and the exact result is pinned as well: B, X1, A becomes A, X1, B. P and Q need each
    // other.
    const Case cases[] = {
        {{&Reflect::TypeOf<B>(), &Reflect::TypeOf<A>()}, true, {"A", "B"}},
        {{&Reflect::TypeOf<A>(), &Reflect::TypeOf<B>()}, true, {"A", "B"}},
        {{&Reflect::TypeOf<B>(), &Reflect::TypeOf<X1>(), &Reflect::TypeOf<A>()}, true, {"A", "X1", "B"}},
        {{&Reflect::TypeOf<P>(), &Reflect::TypeOf<Q>()}, false, {"P", "Q"}},
        {{&Reflect::TypeOf<A>(), &Reflect::TypeOf<Self>()}, false, {"A", "Self"}},
        // A loop met through A, then a further dependant of A (and of Self) that is no part of it.
        {{&Reflect::TypeOf<A>(), &Reflect::TypeOf<Self>(), &Reflect::TypeOf<B>()}, false, {"A", "Self", "B"}},
        // A loop, then a registration outside it that the sort visits afterwards.
        {{&Reflect::TypeOf<P>(), &Reflect::TypeOf<Q>(), &Reflect::TypeOf<X1>()}, false, {"P", "Q", "X1"}},
    };
    for (const Case& c : cases) {
        ContainerBuilder b(ResolveNothing);
        for (const Reflect::Type* t : c.registered)
            b.RegisterType(t);
        std::vector<std::string> before;
        // Both flag values must give the same verdict. They run in turn on one builder, so the
        // names read below are the state after both calls; the call with false is the one the
        // coverage test relies on to reorder.
        EXPECT_EQ(b.TrySortTopologically(true), c.sorts);
        EXPECT_EQ(b.TrySortTopologically(false), c.sorts);
        std::vector<std::string> names;
        for (int i = 0; i < b.DependenciesCount(); ++i)
            names.emplace_back(b.GetType(i)->Name());
        EXPECT_EQ(names, c.order);
    }
}

// Coverage goes by position: a need counts as met when an earlier registration answers it. B at
// index 0 therefore misses IA even though A follows at index 1, while P misses IQ because nothing
// supplies it. Pairs are listed in registration order, the dependent type first.
TEST_F(ContainerBuilderTest, CoverageReportsEveryMissingNeedAsDependentAndMissingPairs) {
    builder.Register<B>(); // needs IA, met only later
    builder.Register<A>();
    builder.Register<P>(); // needs IQ, met by nothing
    std::vector<ContainerBuilder::UnresolvedPair> missing;
    EXPECT_FALSE(builder.DependenciesCanBeResolved(&missing));
    std::vector<ContainerBuilder::UnresolvedPair> expected = {{&Reflect::TypeOf<B>(), &Reflect::TypeOf<IA>()},
                                                              {&Reflect::TypeOf<P>(), &Reflect::TypeOf<IQ>()}};
    EXPECT_EQ(missing, expected);

    // The same B and A, once sorted, stand as A, B, so IA is there before B asks for it and the
    // check passes.
    ContainerBuilder sorted(ResolveNothing);
    sorted.Register<B>();
    sorted.Register<A>();
    ASSERT_TRUE(sorted.TrySortTopologically(false));
    // The list still holds the two pairs from the first builder; without clearing it, the
    // emptiness check would not speak for this call alone.
    missing.clear();
    EXPECT_TRUE(sorted.DependenciesCanBeResolved(&missing));
    EXPECT_TRUE(missing.empty());
    // The output list is required even when there would be nothing to write into it.
    EXPECT_THROW(sorted.DependenciesCanBeResolved(nullptr), Exceptions::ArgumentNullException);
}

TEST_F(ContainerBuilderTest, InjectableConstructorIsTheOnlyOneWithReferenceParametersForTable) {
    struct Case {
        const Reflect::Type* type;
        bool injectable;
    };
    for (Case c : {Case{&Reflect::TypeOf<A>(), true}, Case{&Reflect::TypeOf<B>(), true},
                   Case{&Reflect::TypeOf<TwoConstructors>(), false}, Case{&Reflect::TypeOf<IntConstructor>(), false},
                   Case{&Reflect::TypeOf<IA>(), false}}) {
        EXPECT_EQ(Resolution::PocoInjection::IsInjectable(c.type), c.injectable) << c.type->FullName();
    }
    try {
        Resolution::PocoInjection::CreateInstance(&Reflect::TypeOf<TwoConstructors>(), ResolveNothing);
        FAIL();
    } catch (const Exceptions::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Type DiTests::TwoConstructors does not have an injectable constructor.");
    }
    try {
        // B has a usable constructor, so creation gets as far as its argument, which
        // ResolveNothing refuses. The error names the argument type IA, not B.
        Resolution::PocoInjection::CreateInstance(&Reflect::TypeOf<B>(), ResolveNothing);
        FAIL();
    } catch (const Exceptions::Exception& e) {
        EXPECT_EQ(e.Message(), "Dependency of type DiTests::IA is not registered.");
    }
    // The 1 passed in is an array length: B's constructor has one parameter, so an array of that
    // length was rented for it.
    EXPECT_EQ(Resolution::Injection::FreeArgumentsArraysCount(1), 1u) << "the array went back before the error";
}

TEST_F(ContainerBuilderTest, FactoryMethodsWithBadSignaturesAreRefusedWhenRegistered) {
    struct Case {
        UntypedCallable callable;
        std::string message;
    };
    // Each row breaks one rule, so the expected message does not depend on the order of the
    // checks. The first two have a good return type but take an int or a reference instead of a
    // pointer; the last two take a valid IA pointer and return void or int.
    const Case cases[] = {
        {std::function<std::unique_ptr<A>(int)>([](int) { return std::make_unique<A>(); }),
         "Parameters of the source delegate are not injectable."},
        {std::function<std::unique_ptr<A>(IA&)>([](IA&) { return std::make_unique<A>(); }),
         "Parameters of the source delegate are not injectable."},
        {std::function<void(IA*)>([](IA*) {}), "Return type should be non-void."},
        {std::function<int(IA*)>([](IA*) { return 1; }),
         "Return type should be a reference type (was value type instead)."},
    };
    for (const Case& c : cases) {
        try {
            builder.RegisterFromMethodAsDelegate(c.callable);
            FAIL() << c.message;
        } catch (const Exceptions::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.ParamName(), "sourceDelegate");
        }
    }
    // The rows share one builder, so a zero here shows that no refused callable left an entry
    // behind.
    EXPECT_EQ(builder.DependenciesCount(), 0);
    try {
        // An empty factory is reported under the extension's own parameter name, not as
        // sourceDelegate like the rows above.
        ContainerBuilderExtensions::RegisterFromMethod(&builder, FactoryMethod<std::unique_ptr<A>>());
        FAIL();
    } catch (const Exceptions::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "factoryMethod");
    }
}

TEST_F(ContainerBuilderTest, FactoryMethodGetsItsArgumentsAndDeclaresItsNeeds) {
    // Declared before the builder, so it outlives the builder and whatever is resolved to it.
    A a;
    // Answers IA with the local object and anything else with null and false, so the out pointer
    // and the returned flag agree.
    ContainerBuilder b([&](const Reflect::Type& type, Reflect::Object*& out) {
        out = &type == &Reflect::TypeOf<IA>() ? &a : nullptr;
        return out != nullptr;
    });
    IA* received = nullptr;
    ContainerBuilderExtensions::RegisterFromMethod(&b, [&](IA* ia) {
        received = ia;
        return std::make_unique<B>(ia);
    });
    // The registered type is known before the factory has run: it comes from the declared result,
    // a unique_ptr to B.
    EXPECT_EQ(b.GetType(0), &Reflect::TypeOf<B>());
    auto produced = b.GetOrCreateObject(0);
    EXPECT_EQ(received, static_cast<IA*>(&a));
    // The unique_ptr the factory returned has moved into the result, which now owns the B and
    // frees it.
    ASSERT_NE(produced.owned, nullptr);
    EXPECT_EQ(dynamic_cast<B*>(produced.object)->a, static_cast<IA*>(&a));
}

TEST_F(ContainerBuilderTest, CompositeBuildsMainThenSecondariesAndCombinesThem) {
    std::vector<std::shared_ptr<Dependencies::IDependency>> secondaries = {
        std::make_shared<Dependencies::TypeDependency>(&Reflect::TypeOf<X1>()),
        std::make_shared<Dependencies::TypeDependency>(&Reflect::TypeOf<X2>())};
    // Collects the class names in the order in which the combining callback receives the objects:
    // the main one, then the secondaries as listed.
    std::vector<std::string> seen;
    auto composite = std::make_shared<Dependencies::CompositeDependency>(
        std::make_shared<Dependencies::TypeDependency>(&Reflect::TypeOf<A>()), &secondaries,
        [&](Reflect::Object* primary, std::span<Reflect::Object* const> secondary) {
            seen.emplace_back(primary->GetType().Name());
            for (Reflect::Object* s : secondary)
                seen.emplace_back(s->GetType().Name());
        });
    builder.RegisterCompositeDependency(composite);
    // The composite takes one place in the builder and goes by the type of its main dependency; X1
    // and X2 are not registrations of their own.
    EXPECT_EQ(builder.GetType(0), &Reflect::TypeOf<A>());
    EXPECT_EQ(builder.GetDependencies()[0].GetInternalDependencyTypeName(), "Composite");
    auto produced = builder.GetOrCreateObject(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "X1", "X2"}));
    EXPECT_EQ(A::alive, 1);
    // Assigning an empty result releases what it owned. The count of live A objects falls from 1
    // to 0 although the builder and the composite are still in scope, so neither of them keeps the
    // object.
    produced = {};
    EXPECT_EQ(A::alive, 0);
}

TEST_F(ContainerBuilderTest, BuilderErrorsNameTheirArguments) {
    // Reduces an error to one string: the parameter name for argument errors, the message for
    // other library errors. Argument errors are caught first because the broader handler would
    // return their message instead.
    auto paramOf = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const Exceptions::ArgumentException& e) {
            return e.ParamName();
        } catch (const Exceptions::Exception& e) {
            return e.Message();
        }
        return "no error";
    };
    EXPECT_EQ(paramOf([&] { builder.GetType(0); }), "index");
    EXPECT_EQ(paramOf([&] { builder.RegisterCompositeDependency(nullptr); }), "compositeDependency");
    EXPECT_EQ(paramOf([&] { builder.RegisterType(nullptr); }), "type");
    EXPECT_EQ(paramOf([&] { ContainerBuilder b(nullptr); }), "resolutionFunction");
    // This relies on the refused calls above having left the shared builder empty.
    EXPECT_EQ(paramOf([&] { builder.EnsureNotEmpty(); }), "Container builder is empty.");
    EXPECT_EQ(paramOf([&] {
                  Dependencies::GlobalDependency(&Reflect::TypeOf<A>()).ProduceInitializedObject(ResolveNothing);
              }),
              "Global dependency cannot be instantiated.");
    // Another implementation of the interface, used to show that the internal extension accepts
    // just the library's own builder. Its methods are not meant to run: a thrown int matches
    // neither handler in paramOf and would fail the test.
    struct OtherBuilder : ICanRegisterContainerBuilder {
        IRegisteredContainerBuilder& RegisterType(const Reflect::Type*) override { throw 0; }
        IRegisteredContainerBuilder& Register(Reflect::Object*) override { throw 0; }
        IRegisteredContainerBuilder& RegisterFromMethodAsDelegate(UntypedCallable) override { throw 0; }
        IRegisteredContainerBuilder&
        RegisterCompositeDependency(std::shared_ptr<Dependencies::CompositeDependency>) override {
            throw 0;
        }
    } other;
    std::string message = paramOf([&] { CanRegisterContainerBuilderInternalExtensions::OnDidNotRegisterLast(&other); });
    // Calling rfind with position 0 tests for a prefix, so the text that follows the opening of
    // the bracket is not pinned.
    EXPECT_EQ(message.rfind("Provided container builder is of invalid type ($", 0), 0u) << message;
}

TEST_F(ContainerBuilderTest, GlobalRegistrationOutsidePlayModeIsAStandIn) {
    EngineUtils::SetPlaying(false);
    // Outside play mode no lookup result is needed: an entry of kind Global is added under the
    // type IB, which allows checks by type but cannot be instantiated.
    ContainerBuilderExtensions::TryResolveGloballyAndRegister<IB>(&builder);
    ASSERT_EQ(builder.DependenciesCount(), 1);
    EXPECT_EQ(builder.GetDependencies()[0].GetInternalDependencyTypeName(), "Global");
    EXPECT_EQ(builder.GetType(0), &Reflect::TypeOf<IB>());
    EngineUtils::SetPlaying(true);
    builder.Register<A>();
    ContainerBuilderExtensions::TryResolveGloballyAndRegister<IB>(&builder).AsInternal();
    EXPECT_EQ(builder.DependenciesCount(), 2);
    EXPECT_TRUE(builder.GetTags(1).empty());
}

TEST_F(ContainerBuilderTest, PoolsKeepOneCopyOfAListOrArrayReturnedTwice) {
    using Pool = Pooling::ListPool<int>;
    std::vector<int>* list = Pool::Rent();
    list->push_back(3);
    // Counted while the list is rented out, so the two returns together must raise the number by
    // exactly one.
    std::size_t freeBefore = Pool::FreeCount();
    Pool::Return(list);
    Pool::Return(list);
    EXPECT_EQ(Pool::FreeCount(), freeBefore + 1);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(Pool::Rent(), list);
    // Had the second return stored the list again, this rent would hand out the same pointer twice
    // and two users would share one list.
    EXPECT_NE(Pool::Rent(), list);

    auto* array = Resolution::Injection::RentArgumentsArray(7);
    std::size_t arraysBefore = Resolution::Injection::FreeArgumentsArraysCount(7);
    A a;
    (*array)[0] = &a;
    Resolution::Injection::ReturnArgumentsArray(array);
    Resolution::Injection::ReturnArgumentsArray(array);
    EXPECT_EQ(Resolution::Injection::FreeArgumentsArraysCount(7), arraysBefore + 1);
    // Returning an array also nulls its elements, so a pooled array keeps no pointer to an object
    // that may be gone by the next rent.
    EXPECT_EQ((*array)[0], nullptr);
    EXPECT_EQ(Resolution::Injection::RentArgumentsArray(7), array);
    EXPECT_THROW(Resolution::Injection::ReturnArgumentsArray(nullptr), Exceptions::ArgumentNullException);
}

} // namespace
