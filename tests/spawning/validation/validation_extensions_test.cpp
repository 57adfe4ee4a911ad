// Tests of component validation: each kind of look-up, its errors, and dependency resolution by reflection.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "spawning/validation/anchor.h"
#include "spawning/validation/component_validation_errors.h"
#include "spawning/validation/validation_extensions.h"
#include "support/engine_fixture.h"

namespace ValidationTest {

using namespace Corvane::Validation;
using Engine::SceneObject;

// An interface outside the Engine::Object hierarchy. It shows that look-ups work for such types,
// except as a global dependency.
class IPlain {
public:
    virtual ~IPlain() = default;
};

class Motor final : public Engine::Behaviour, public IPlain {
    static const Reflect::Registrar _registration;
};
// Both bases have to be registered, because a look-up by IPlain can only match a Motor if
// reflection knows of the relation.
const Reflect::Registrar Motor::_registration =
    Reflect::Class<Motor>("ValidationTest::Motor").Base<Engine::Behaviour>().Base<IPlain>();

class Wheel final : public Engine::Behaviour {
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar Wheel::_registration =
    Reflect::Class<Wheel>("ValidationTest::Wheel").Base<Engine::Behaviour>();

/// Marked fields of every source, then a writable marked property.
class Car : public Engine::Behaviour {
public:
    Motor* GetSpare() const { return spare; }
    void SetSpare(Motor* m) { spare = m; }

    Motor* local = nullptr;
    Motor* parent = nullptr;
    Wheel* child = nullptr;
    Wheel* fromAnchor = nullptr;
    Motor* global = nullptr;
    // Not registered as a field; it is filled only through the setter of the Spare property.
    Motor* spare = nullptr;
    // Registered without a dependency mark, so resolving must leave it null.
    Motor* unmarked = nullptr;
    // A dependency held in a Ref instead of a plain pointer, which resolving must be able to fill
    // as well.
    Engine::Ref<Wheel> stored;
    static const Reflect::Registrar _registration;
};
// The order of registration matters: fields are resolved from the top, and properties after them.
// The tests of partly resolved cars rely on it.
const Reflect::Registrar Car::_registration =
    Reflect::Class<Car>("ValidationTest::Car")
        .Base<Engine::Behaviour>()
        .Field("local", &Car::local, DependencyAttribute(Source::Local))
        .Field("parent", &Car::parent, DependencyAttribute(Source::FromParents))
        .Field("child", &Car::child, DependencyAttribute(Source::FromChildren))
        .Field("fromAnchor", &Car::fromAnchor, DependencyAttribute(Source::Anchor))
        .Field("global", &Car::global, DependencyAttribute(Source::Global))
        .Field("unmarked", &Car::unmarked)
        .Field("stored", &Car::stored, DependencyAttribute(Source::FromChildren))
        .Property("Spare", &Car::GetSpare, &Car::SetSpare, DependencyAttribute(Source::Local));

// Its only dependency asks for a global search of a type that is not an Engine::Object, which is
// refused by the declaration alone.
class PlainGlobal final : public Engine::Behaviour {
public:
    IPlain* plain = nullptr;
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar PlainGlobal::_registration =
    Reflect::Class<PlainGlobal>("ValidationTest::PlainGlobal")
        .Base<Engine::Behaviour>()
        .Field("plain", &PlainGlobal::plain, DependencyAttribute(Source::Global));

class ReadOnly final : public Engine::Behaviour {
public:
    Wheel* GetWheel() const { return nullptr; }
    static const Reflect::Registrar _registration;
};
// The null setter makes the marked property impossible to fill, even when the component it asks
// for exists.
const Reflect::Registrar ReadOnly::_registration =
    Reflect::Class<ReadOnly>("ValidationTest::ReadOnly")
        .Base<Engine::Behaviour>()
        .Property("Wheel", &ReadOnly::GetWheel, nullptr, DependencyAttribute(Source::Local));

class BadSource final : public Engine::Behaviour {
public:
    Motor* motor = nullptr;
    static const Reflect::Registrar _registration;
};
// The cast produces a source that matches none of the declared ones, to reach the handling of
// unknown values.
const Reflect::Registrar BadSource::_registration =
    Reflect::Class<BadSource>("ValidationTest::BadSource")
        .Base<Engine::Behaviour>()
        .Field("motor", &BadSource::motor, DependencyAttribute(static_cast<Source>(7)));

// Returns a fixed text when nothing is thrown, so a call that wrongly succeeds shows up as a
// mismatch with the expected message.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Anchor, motor and wheel sit on three different levels, so each direction of search has something
// to find and something to miss.
class ValidationTest : public TestSupport::EngineTest {
protected:
    // Garage (Anchor) > Body (Motor) > Axle (Wheel)
    void SetUp() override {
        EngineTest::SetUp();
        garage = SceneObject::Create("Garage");
        body = SceneObject::Create("Body", garage);
        axle = SceneObject::Create("Axle", body);
        garage->AddComponent<Anchor>();
        motor = body->AddComponent<Motor>();
        wheel = axle->AddComponent<Wheel>();
    }

    SceneObject* garage = nullptr;
    SceneObject* body = nullptr;
    SceneObject* axle = nullptr;
    Motor* motor = nullptr;
    Wheel* wheel = nullptr;
};

TEST_F(ValidationTest, EachLookUpFindsWhereItSearches) {
    Motor* m = nullptr;
    Wheel* w = nullptr;
    ValidationExtensions::Require(motor, m);
    EXPECT_EQ(m, motor);
    // A component can serve as the starting point: the search begins at its object, Axle, and goes
    // up to the motor on Body.
    ValidationExtensions::RequireInParent(wheel, m);
    EXPECT_EQ(m, motor);
    ValidationExtensions::RequireInChildren(body, w);
    EXPECT_EQ(w, wheel);
    // The search climbs from Axle to the anchor on Garage and then goes down from there, so it
    // finds the motor although that is above the starting object.
    ValidationExtensions::RequireFromAnchor(axle, m);
    EXPECT_EQ(m, motor);
    ValidationExtensions::RequireAnywhere(w);
    EXPECT_EQ(w, wheel);
    IPlain* plain = nullptr;
    ValidationExtensions::RequireInParent(axle, plain);
    // Motor has two bases, so its IPlain part may lie at another address than the Motor itself.
    // The look-up must return the adjusted pointer.
    EXPECT_EQ(plain, static_cast<IPlain*>(motor));

    Engine::Component* c = nullptr;
    // From here on the type is given at run time, so the result comes back through a base pointer.
    // For the search anywhere that base is Engine::Object.
    ValidationExtensions::RequireInChildren(garage, &Reflect::TypeOf<Wheel>(), c);
    EXPECT_EQ(c, wheel);
    ValidationExtensions::RequireFromAnchor(wheel, &Reflect::TypeOf<Motor>(), c);
    EXPECT_EQ(c, motor);
    Engine::Object* o = nullptr;
    ValidationExtensions::RequireAnywhere(wheel, &Reflect::TypeOf<Motor>(), o);
    EXPECT_EQ(o, motor);
}

TEST_F(ValidationTest, MissingComponentsAreReportedWithTheSearchThatFailed) {
    Motor* m = nullptr;
    Wheel* w = nullptr;
    Engine::Component* c = nullptr;
    Engine::Object* o = nullptr;
    // No Car exists in this test, so every search for one fails.
    Car* car = nullptr;
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // A message names the object where the failing search began. For an anchor look-up that is
    // Garage, which holds the anchor, and not Body, where the call started. A global search can
    // only name its caller, and without one it names nothing.
    const Case cases[] = {
        {[&] { ValidationExtensions::Require(wheel, m); },
         "Component of type ValidationTest::Motor was not found in Axle."},
        {[&] { ValidationExtensions::Require(motor, &Reflect::TypeOf<Wheel>(), c); },
         "Component of type ValidationTest::Wheel was not found in Body."},
        {[&] { ValidationExtensions::RequireInParent(body, w); },
         "Component of type ValidationTest::Wheel was not found in Body nor in its parent."},
        {[&] { ValidationExtensions::RequireInChildren(axle, m); },
         "Component of type ValidationTest::Motor was not found in Axle nor in its children."},
        {[&] { ValidationExtensions::RequireFromAnchor(body, &Reflect::TypeOf<Car>(), c); },
         "Component of type ValidationTest::Car was not found in Garage nor in its children."},
        {[&] { ValidationExtensions::RequireAnywhere(motor, car); },
         "Component of type ValidationTest::Car was not found (called from Body)."},
        {[&] { ValidationExtensions::RequireAnywhere(motor, &Reflect::TypeOf<Car>(), o); },
         "Component of type ValidationTest::Car was not found (called from Body)."},
        {[&] { ValidationExtensions::RequireAnywhere(car); }, "Component of type ValidationTest::Car was not found."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.call), c.message);

    // Each kind of search throws its own error type, so callers can tell them apart without
    // reading the message.
    EXPECT_THROW(ValidationExtensions::Require(wheel, m), ComponentValidationError);
    EXPECT_THROW(ValidationExtensions::RequireInParent(body, w), ParentComponentValidationError);
    EXPECT_THROW(ValidationExtensions::RequireInChildren(axle, m), ChildrenComponentValidationError);
    EXPECT_THROW(ValidationExtensions::RequireAnywhere(car), AnywhereComponentValidationError);
}

TEST_F(ValidationTest, AnAnchorLookUpWithoutAnAnchorFailsForTheAnchorEvenWhenTheComponentExists) {
    auto* loose = SceneObject::Create("Loose");
    // The motor sits on the very object the search starts from, but the anchor is looked for first
    // and the motor is never reached.
    loose->AddComponent<Motor>();
    Motor* m = nullptr;
    EXPECT_EQ(ErrorOf([&] { ValidationExtensions::RequireFromAnchor(loose, m); }),
              "Component of type Corvane::Validation::IAnchor was not found in Loose nor in its parent.");
    // Looking for the anchor is an ordinary search through the parents, so it fails with that
    // search's error type.
    EXPECT_THROW(ValidationExtensions::RequireFromAnchor(loose, m), ParentComponentValidationError);
}

TEST_F(ValidationTest, MissingContextsAndTypesAreNamed) {
    Motor* m = nullptr;
    Engine::Component* c = nullptr;
    Engine::Object* o = nullptr;
    // The nulls are typed so that they pick the overload for a component or for a scene object; a
    // bare nullptr could not tell the two apart.
    const Engine::Component* noComponent = nullptr;
    const SceneObject* noObject = nullptr;
    // Other kinds of exception pass through and fail the test. The last return builds a
    // std::string because all returns of the lambda must have the same type.
    auto paramOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const ArgumentNullError& e) {
            return e.ParamName();
        }
        return std::string("none");
    };
    EXPECT_EQ(paramOf([&] { ValidationExtensions::Require(noComponent, m); }), "context");
    EXPECT_EQ(paramOf([&] { ValidationExtensions::RequireInChildren(noObject, m); }), "context");
    EXPECT_EQ(paramOf([&] { ValidationExtensions::RequireAnywhere(noComponent, m); }), "context");
    EXPECT_EQ(paramOf([&] { ValidationExtensions::RequireFromAnchor(noObject, &Reflect::TypeOf<Motor>(), c); }),
              "context");
    // The context is valid in these three calls, so the complaint can only be about the missing
    // type.
    EXPECT_EQ(paramOf([&] { ValidationExtensions::Require(motor, nullptr, c); }), "type");
    EXPECT_EQ(paramOf([&] { ValidationExtensions::RequireInParent(motor, nullptr, c); }), "type");
    EXPECT_EQ(paramOf([&] { ValidationExtensions::RequireAnywhere(motor, nullptr, o); }), "type");
    EXPECT_EQ(paramOf([] { ValidationExtensions::ResolveDependencies(nullptr); }), "context");
    EXPECT_EQ(paramOf([] { ValidationExtensions::GetDependencyFields(nullptr); }), "type");
}

TEST_F(ValidationTest, ResolvingFillsEveryMarkedFieldAndPropertyFromItsSource) {
    // On Body the car has the motor beside it, the wheel below it and the anchor above it, so
    // every source can be served.
    auto* car = body->AddComponent<Car>();
    ValidationExtensions::ResolveDependencies(car);
    EXPECT_EQ(car->local, motor);
    // The search through the parents starts with the object itself, so it finds the motor on Body.
    EXPECT_EQ(car->parent, motor);
    EXPECT_EQ(car->child, wheel);
    // The wheel is found by going up to Garage and down again through Body to Axle.
    EXPECT_EQ(car->fromAnchor, wheel);
    EXPECT_EQ(car->global, motor);
    EXPECT_EQ(car->spare, motor);
    EXPECT_EQ(car->unmarked, nullptr);
    EXPECT_EQ(car->stored.Get(), wheel);

    auto fields = ValidationExtensions::GetDependencyFields(&Reflect::TypeOf<Car>());
    // Seven fields are registered; leaving out the unmarked one gives six. Spare is counted among
    // the properties.
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields.front()->name, "local");
    EXPECT_EQ(ValidationExtensions::GetDependencyProperties(&Reflect::TypeOf<Car>()).size(), 1u);
}

TEST_F(ValidationTest, TheFirstMissingDependencyStopsAndEarlierValuesStay) {
    auto* car = axle->AddComponent<Car>(); // Axle has no motor: the first field already fails
    EXPECT_EQ(ErrorOf([&] { ValidationExtensions::ResolveDependencies(car); }),
              "Component of type ValidationTest::Motor was not found in Axle.");
    EXPECT_EQ(car->local, nullptr);

    auto* high = SceneObject::Create("High");
    auto* car2 = high->AddComponent<Car>();
    // The motor is added after the car, which does no harm: nothing is searched until
    // ResolveDependencies is called.
    high->AddComponent<Motor>();
    auto* spot = SceneObject::Create("Spot", high);
    spot->AddComponent<Wheel>();
    // local, parent and child are found; no anchor above "High"
    EXPECT_EQ(ErrorOf([&] { ValidationExtensions::ResolveDependencies(car2); }),
              "Component of type Corvane::Validation::IAnchor was not found in High nor in its parent.");
    // Resolving does not roll back. The three values set before the failure stay, so after an
    // error an object may be partly filled.
    EXPECT_NE(car2->local, nullptr);
    EXPECT_NE(car2->parent, nullptr);
    EXPECT_NE(car2->child, nullptr);
    EXPECT_EQ(car2->fromAnchor, nullptr);
    // A motor is present for this property, but it is still null because the failure among the
    // fields came before any property was handled.
    EXPECT_EQ(car2->spare, nullptr);
}

TEST_F(ValidationTest, AGlobalDependencyOfAPlainTypeFailsBeforeAnySearch) {
    auto* holder = body->AddComponent<PlainGlobal>(); // a Motor is an IPlain and is present
    // The message complains of the declared type and not of a missing component, so the type is
    // checked before the scene is searched.
    EXPECT_EQ(ErrorOf([&] { ValidationExtensions::ResolveDependencies(holder); }),
              "Global dependencies must derive from Engine::Object but the type was ValidationTest::IPlain. "
              "Context: Body (ValidationTest::PlainGlobal).");
    EXPECT_EQ(holder->plain, nullptr);
    EXPECT_THROW(ValidationExtensions::ResolveDependencies(holder), InvalidOperationError);
}

TEST_F(ValidationTest, AReadOnlyPropertyIsSearchedFirstThenRefusedForItsMissingSetter) {
    auto* withoutWheel = body->AddComponent<ReadOnly>();
    // Body has no wheel and the property has no setter. The missing component is reported, so the
    // search comes before the check for a setter.
    EXPECT_EQ(ErrorOf([&] { ValidationExtensions::ResolveDependencies(withoutWheel); }),
              "Component of type ValidationTest::Wheel was not found in Body.");
    auto* withWheel = axle->AddComponent<ReadOnly>();
    // On Axle the wheel is found, and only then does the missing setter come to light.
    EXPECT_EQ(ErrorOf([&] { ValidationExtensions::ResolveDependencies(withWheel); }),
              "Property Wheel of ValidationTest::ReadOnly has no setter.");
    // A wrongly declared dependency gives this error type, unlike a component that is merely
    // absent from the scene.
    EXPECT_THROW(ValidationExtensions::ResolveDependencies(withWheel), InvalidOperationError);
}

TEST_F(ValidationTest, AnUnknownSourceIsOutOfRange) {
    auto* bad = body->AddComponent<BadSource>();
    try {
        ValidationExtensions::ResolveDependencies(bad);
        // Reached only if the unknown source is silently accepted.
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        // The error names the source as the bad argument, and not the component or its field.
        EXPECT_EQ(e.ParamName(), "source");
    }
}

} // namespace ValidationTest
