// Type descriptions: names, bases, flags, casts, constructors, methods and fields.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/registration.h"

namespace ReflectTest {

// A small class family is registered with bases, constructors, methods and fields, and the tests
// check what the type descriptions report and do. Static registrars fill the registry before the
// tests run, and a few types are left out on purpose to be met later. Lookups lead to
// descriptions, and these act on live objects through Object pointers or raw addresses. The last
// tests check that casts depend on the object's current type and layout.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Related to neither Base nor IGreeter, so it serves both as a valid argument and as one of the
// wrong type.
class Dependency : public Reflect::Object {
public:
    static const Reflect::Registrar _registration;
};

class Base : public Reflect::Object {
public:
    int baseValue = 1;
    // Written by both Construct methods, so the order and the arguments of reflected calls can be
    // read back. It is not registered and must not show up among the fields.
    std::vector<std::string> calls;
    void Construct(Dependency* d) { calls.push_back(d ? "base:dep" : "base:null"); }
    static const Reflect::Registrar _registration;
};

// The values differ from the positions 0 and 1, so a lookup that returned the position would be
// noticed.
enum class Color { Red = 1, Green = 5 };

struct Point {
    float x = 0;
    float y = 0;
    static const Reflect::Registrar _registration;
};

class Derived final : public Base, public IGreeter {
public:
    Derived() = default;
    explicit Derived(Dependency* d) : dependency(d) {}
    Derived(int, Dependency*) {}

    std::string Greet() const override { return "hi"; }
    // Hides Base::Construct instead of overriding it. Both stay callable through their own
    // registered method.
    void Construct(Dependency* d, IGreeter* g) {
        calls.push_back(std::string("derived:") + (d ? "dep" : "null") + (g ? "+g" : ""));
    }
    // One parameter for each way of passing an int. The result is also written to c, so a caller
    // can see whether the reference reached its own variable.
    int Sum(int a, const int& b, int& c) { return c = a + b; }

    Dependency* dependency = nullptr;
    static const Reflect::Registrar _registration;

private:
    float _speed = 2.5f;
    Color _color = Color::Red;
    std::vector<Point> _points;
};

const Reflect::Registrar Dependency::_registration = Reflect::Class<Dependency>();
const Reflect::Registrar Base::_registration = Reflect::Class<Base>()
                                                   .ExecutionOrder(-5)
                                                   .Method("Construct", &Base::Construct)
                                                   .Field("baseValue", &Base::baseValue);
const Reflect::Registrar Point::_registration = Reflect::Class<Point>().Field("x", &Point::x).Field("y", &Point::y);
// An enum cannot have a static member, so its registrar stands at namespace scope.
const Reflect::Registrar colorRegistration =
    Reflect::Class<Color>().Value("Red", Color::Red).Value("Green", Color::Green);
// Being the initializer of a static member, this expression may name the private fields. The order
// of the calls matters, as constructors and fields are listed in the order given here.
const Reflect::Registrar Derived::_registration = Reflect::Class<Derived>()
                                                      .Base<Base>()
                                                      .Base<IGreeter>()
                                                      .Constructor<>()
                                                      .Constructor<Dependency*>()
                                                      .Constructor<int, Dependency*>()
                                                      .Method("Construct", &Derived::Construct)
                                                      .Method("Sum", &Derived::Sum)
                                                      .Field("_speed", &Derived::_speed)
                                                      .Field("_color", &Derived::_color)
                                                      .Field("_points", &Derived::_points);

using Reflect::TypeOf;

TEST(ReflectType, NamesAreQualifiedCppNames) {
    EXPECT_EQ(TypeOf<Derived>().FullName(), "ReflectTest::Derived");
    EXPECT_EQ(TypeOf<Derived>().Name(), "Derived");
    EXPECT_EQ(TypeOf<int>().FullName(), "int");
    EXPECT_EQ(Reflect::Type::FindByName("ReflectTest::Derived"), &TypeOf<Derived>());
    // The short name works as long as a single registered type bears it.
    EXPECT_EQ(Reflect::Type::FindByName("Derived"), &TypeOf<Derived>());
    EXPECT_EQ(Reflect::Type::FindByName("NoSuchType"), nullptr);
}

// Shares its short name with the class in the nested namespace. Neither has a static registrar,
// because the test must see the registry before and after the second one joins.
class Late : public Reflect::Object {};
namespace Other {
class Late : public Reflect::Object {};
} // namespace Other

TEST(ReflectType, AShortNameFoundOnceIsNoLongerFoundWhenASecondTypeRegistersWithIt) {
    [[maybe_unused]] const Reflect::Registrar first = Reflect::Class<Late>();
    EXPECT_EQ(Reflect::Type::FindByName("Late"), &TypeOf<Late>());
    [[maybe_unused]] const Reflect::Registrar second = Reflect::Class<Other::Late>();
    // An ambiguous short name finds nothing rather than whichever type came first. Full names go
    // on working.
    EXPECT_EQ(Reflect::Type::FindByName("Late"), nullptr);
    EXPECT_EQ(Reflect::Type::FindByName("ReflectTest::Late"), &TypeOf<Late>());
    EXPECT_EQ(Reflect::Type::FindByName("ReflectTest::Other::Late"), &TypeOf<Other::Late>());
}

TEST(ReflectType, FlagsComeFromTheCppType) {
    EXPECT_TRUE(TypeOf<IGreeter>().IsInterface());
    EXPECT_TRUE(TypeOf<IGreeter>().IsAbstract());
    EXPECT_FALSE(TypeOf<Derived>().IsInterface());
    EXPECT_TRUE(TypeOf<int>().IsValueType());
    EXPECT_TRUE(TypeOf<Point>().IsValueType());
    // Point and Derived are both classes, but only Derived is a Reflect::Object handled by
    // pointer.
    EXPECT_FALSE(TypeOf<Derived>().IsValueType());
    EXPECT_TRUE(TypeOf<Color>().IsEnum());
}

TEST(ReflectType, AssignabilityFollowsRegisteredBasesAndInterfaces) {
    EXPECT_TRUE(TypeOf<Base>().IsAssignableFrom(TypeOf<Derived>()));
    EXPECT_TRUE(TypeOf<IGreeter>().IsAssignableFrom(TypeOf<Derived>()));
    EXPECT_TRUE(TypeOf<Derived>().IsAssignableFrom(TypeOf<Derived>()));
    EXPECT_FALSE(TypeOf<Derived>().IsAssignableFrom(TypeOf<Base>()));
    EXPECT_FALSE(TypeOf<Dependency>().IsAssignableFrom(TypeOf<Derived>()));
    // The order -5 is set on Base alone and is inherited by Derived.
    EXPECT_EQ(TypeOf<Derived>().ExecutionOrder(), -5);
}

TEST(ReflectType, CastsCrossToInterfacesAndBack) {
    Derived d;
    Reflect::Object* asObject = &d;
    // Object and IGreeter are unrelated, so the cast has to go through the real type, Derived, and
    // adjust the pointer. ToObject below makes the same way back.
    auto* greeter = Reflect::Cast<IGreeter>(asObject);
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->Greet(), "hi");
    EXPECT_EQ(TypeOf<IGreeter>().ToObject(greeter), asObject);
    Dependency dep;
    EXPECT_EQ(Reflect::Cast<IGreeter>(&dep), nullptr);
    EXPECT_EQ(&asObject->GetType(), &TypeOf<Derived>());
}

TEST(ReflectType, ParametersDescribeHowTheyArePassed) {
    const Reflect::Method* sum = TypeOf<Derived>().FindMethod("Sum");
    ASSERT_NE(sum, nullptr);
    ASSERT_EQ(sum->parameters.size(), 3u);
    EXPECT_EQ(sum->parameters[0].mode, Reflect::PassingMode::Value);
    // A const reference counts as input only, and a plain reference as one the callee may write.
    // In each case the type is the bare int.
    EXPECT_EQ(sum->parameters[1].mode, Reflect::PassingMode::In);
    EXPECT_EQ(sum->parameters[2].mode, Reflect::PassingMode::Reference);
    EXPECT_EQ(sum->parameters[0].type, &TypeOf<int>());
    EXPECT_EQ(sum->returnType, &TypeOf<int>());

    const auto ctors = TypeOf<Derived>().Constructors();
    ASSERT_EQ(ctors.size(), 3u);
    EXPECT_TRUE(ctors[0].parameters.empty());
    // A pointer parameter is described by the type it points to.
    EXPECT_EQ(ctors[1].parameters[0].type, &TypeOf<Dependency>());
}

TEST(ReflectType, ConstructMethodsListOwnBeforeInherited) {
    std::vector<const Reflect::Method*> methods;
    TypeOf<Derived>().Methods("Construct", methods);
    // Own methods come first, so a caller that wants the base constructed before the derived class
    // must walk the list backwards.
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->declaringType, &TypeOf<Derived>());
    EXPECT_EQ(methods[1]->declaringType, &TypeOf<Base>());
    // A void return has no type description and is reported as null.
    EXPECT_EQ(methods[0]->returnType, nullptr);

    Derived d;
    Dependency dep;
    // Arguments travel as Object pointers, and the invoker casts each to its parameter's type.
    // Here d stands in as its own IGreeter, which gives "+g".
    Reflect::Object* args[] = {&dep, &d};
    methods[0]->invoke(&d, args);
    // Null is accepted for a pointer parameter and arrives as null.
    Reflect::Object* baseArgs[] = {nullptr};
    methods[1]->invoke(&d, baseArgs);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"derived:dep+g", "base:null"}));
}

TEST(ReflectType, InvokersConvertBoxedValuesAndRefuseWrongArguments) {
    Derived d;
    // Plain ints are wrapped so that they can travel as objects. The reference parameter is bound
    // to the value inside c, which therefore holds 2 + 3 = 5 afterwards.
    Reflect::Boxed<int> a(2), b(3), c(0);
    Reflect::Object* args[] = {&a, &b, &c};
    TypeOf<Derived>().FindMethod("Sum")->invoke(&d, args);
    EXPECT_EQ(c.value, 5);

    Dependency dep;
    // The second parameter wants an IGreeter and a Dependency is none, so the call is refused
    // before the method runs. The short list below is refused for its length.
    Reflect::Object* wrong[] = {&dep, &dep};
    EXPECT_THROW(TypeOf<Derived>().FindMethod("Construct")->invoke(&d, wrong), Reflect::InvocationError);
    Reflect::Object* tooFew[] = {&dep};
    EXPECT_THROW(TypeOf<Derived>().FindMethod("Construct")->invoke(&d, tooFew), Reflect::InvocationError);

    Reflect::Object* ctorArgs[] = {&dep};
    // Index 1 is the constructor that takes a Dependency*, by the order of registration. The
    // result owns the new object, while dep stays with the test.
    auto made = TypeOf<Derived>().Constructors()[1].invoke(ctorArgs);
    EXPECT_EQ(static_cast<Derived*>(made.get())->dependency, &dep);
}

TEST(ReflectType, FieldsReachInheritedAndPrivateMembers) {
    std::vector<const Reflect::Field*> fields;
    TypeOf<Derived>().AllFields(fields);
    std::vector<std::string> names;
    for (auto* f : fields)
        names.push_back(f->name);
    // Inherited fields come first, then the type's own in the order of their registration.
    EXPECT_EQ(names, (std::vector<std::string>{"baseValue", "_speed", "_color", "_points"}));

    Derived d;
    const Reflect::Field* speed = TypeOf<Derived>().FindField("_speed");
    ASSERT_EQ(speed->shape->kind, Reflect::ValueKind::Float);
    *static_cast<float*>(speed->address(speed->declaringType->CastRaw(&d))) = 7.0f;
    // Derived itself declares the field, so the plain address of d is the same owner address that
    // CastRaw gives.
    EXPECT_FLOAT_EQ(*static_cast<float*>(speed->address(&d)), 7.0f);

    const Reflect::Field* color = TypeOf<Derived>().FindField("_color");
    ASSERT_EQ(color->shape->kind, Reflect::ValueKind::Enum);
    // The result is the enum's number 5, not its position 1.
    EXPECT_EQ(color->shape->type->FindEnumValue("Green")->value, 5);

    const Reflect::Field* points = TypeOf<Derived>().FindField("_points");
    ASSERT_EQ(points->shape->kind, Reflect::ValueKind::List);
    EXPECT_EQ(points->shape->element->kind, Reflect::ValueKind::Record);
    // The list is only known by its address, so its size can be read and changed only through the
    // functions of the shape.
    void* list = points->address(&d);
    points->shape->resize(list, 2);
    EXPECT_EQ(points->shape->size(list), 2u);
    EXPECT_EQ(points->shape->element->type->OwnFields().size(), 2u);
}

TEST(ReflectType, CreatesDefaultInstancesOfConcreteClassesOnly) {
    EXPECT_NE(TypeOf<Derived>().CreateDefault(), nullptr);
    // An interface cannot be created, and the answer is null rather than an exception.
    EXPECT_EQ(TypeOf<IGreeter>().CreateDefault(), nullptr);
}

// Has no registrar at all, so its description has to come into being on first use.
class Unregistered final : public Reflect::Object {};

TEST(ReflectType, AnUnregisteredTypeMetThroughAnInstanceFirstStillCasts) {
    Unregistered u;
    // The instance must come before any TypeOf of this class, since the test is about meeting the
    // type that way round. Both ways have to end at one description.
    const Reflect::Type& seen = u.GetType();
    EXPECT_EQ(&seen, &TypeOf<Unregistered>());
    EXPECT_TRUE(TypeOf<Unregistered>().IsInstance(&u));
    EXPECT_NE(TypeOf<Unregistered>().CreateDefault(), nullptr);
}

// Casts remember where a most derived type keeps each base; the tests below change what the same object is,
// or put the same interface at different places in different classes, to show no answer is reused wrongly.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int Id() const = 0;
};

/// While its constructor and destructor run, the object is a `Probed` and not yet (no longer) an `IProbe`.
class Probed : public Reflect::Object {
public:
    // A base constructor runs before the derived parts exist, so the dynamic type is Probed at
    // this point, and it is Probed again in the destructor.
    Probed() { Record(); }
    ~Probed() override { Record(); }
    void Record() {
        seen.push_back(&GetType());
        cast.push_back(Reflect::Cast<IProbe>(this) != nullptr);
    }
    // Static, because the entries made by the destructors are read when the objects are gone.
    static inline std::vector<const Reflect::Type*> seen;
    static inline std::vector<bool> cast;
};

// Its virtual table pointer and data take up room, so whatever base follows it starts at a
// different offset.
class Padding {
public:
    virtual ~Padding() = default;
    double bytes[3] = {};
};

// Keeps Probed as its first base, whereas ProbeLater puts Padding before it, so an offset
// remembered for one class would be wrong for the other.
class ProbeFirst final : public Probed, public IProbe {
public:
    int Id() const override { return 1; }
};
class ProbeLater final : public Padding, public Probed, public IProbe {
public:
    int Id() const override { return 2; }
};

TEST(ReflectType, CastsFollowWhatTheObjectIsNowAndWhereEachClassKeepsItsBases) {
    // The lists are shared by all Probed objects, and the count of four below holds only if they
    // start empty.
    Probed::seen.clear();
    Probed::cast.clear();
    {
        ProbeFirst first;
        ProbeLater later;
        // The second round repeats casts that may now be answered from memory, and alternating the
        // two classes would expose an answer kept for the wrong one.
        for (int round = 0; round < 2; ++round) {
            ASSERT_NE(Reflect::Cast<IProbe>(&first), nullptr);
            ASSERT_NE(Reflect::Cast<IProbe>(&later), nullptr);
            EXPECT_EQ(Reflect::Cast<IProbe>(&first)->Id(), 1);
            EXPECT_EQ(Reflect::Cast<IProbe>(&later)->Id(), 2);
            EXPECT_EQ(&first.GetType(), &TypeOf<ProbeFirst>());
            EXPECT_EQ(&later.GetType(), &TypeOf<ProbeLater>());
            // Both objects have a Probed part, but the cast must look at the whole object and
            // return null for the other class.
            EXPECT_EQ(Reflect::Cast<ProbeLater>(static_cast<Probed*>(&first)), nullptr);
        }
    }
    // Constructors then destructors of both: each time a plain `Probed`, which is no `IProbe`.
    ASSERT_EQ(Probed::seen.size(), 4u);
    // The destructor entries were made at addresses that had just cast to IProbe successfully, so
    // an answer remembered by address alone would fail here.
    for (std::size_t i = 0; i < Probed::seen.size(); ++i) {
        EXPECT_EQ(Probed::seen[i], &TypeOf<Probed>()) << i;
        EXPECT_FALSE(Probed::cast[i]) << i;
    }
}

TEST(ReflectType, ACopyThroughABaseIsOfTheBaseType) {
    Derived d;
    EXPECT_EQ(&d.GetType(), &TypeOf<Derived>());
    // Only the Base part is copied. The copy must report its own type and not carry over that of
    // d, so it is no IGreeter either.
    Base copy(d);
    EXPECT_EQ(&copy.GetType(), &TypeOf<Base>());
    EXPECT_EQ(Reflect::Cast<IGreeter>(&copy), nullptr);
}

} // namespace ReflectTest
