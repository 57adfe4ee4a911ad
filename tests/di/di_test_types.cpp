// Registration blocks of the injection tests' types.
#include "di/di_test_types.h"

namespace DiTests {
namespace {

// Describes the test types to the reflection system while static initialisation builds the array;
// nothing reads the array itself, hence maybe_unused. Base lists the interfaces under which a
// class can be supplied, and Constructor lists the parameter types that a container has to
// provide. A base or constructor left out here is absent from the description even though the C++
// class has it, so the entries must follow the header. The two components and TestRoot declare no
// constructor.
[[maybe_unused]] const Reflect::Registrar registrations[] = {
    Reflect::Class<IA>("DiTests::IA"),
    Reflect::Class<IB>("DiTests::IB"),
    Reflect::Class<IP>("DiTests::IP"),
    Reflect::Class<IQ>("DiTests::IQ"),
    Reflect::Class<IX>("DiTests::IX"),
    Reflect::Class<A>("DiTests::A").Base<Reflect::Object>().Base<IA>().Constructor<>(),
    Reflect::Class<B>("DiTests::B").Base<Reflect::Object>().Base<IB>().Constructor<IA*>(),
    Reflect::Class<Self>("DiTests::Self").Base<Reflect::Object>().Base<IA>().Constructor<IA*>(),
    Reflect::Class<P>("DiTests::P").Base<Reflect::Object>().Base<IP>().Constructor<IQ*>(),
    Reflect::Class<Q>("DiTests::Q").Base<Reflect::Object>().Base<IQ>().Constructor<IP*>(),
    Reflect::Class<TwoConstructors>("DiTests::TwoConstructors")
        .Base<Reflect::Object>()
        .Constructor<IA*>()
        .Constructor<IB*>(),
    Reflect::Class<IntConstructor>("DiTests::IntConstructor").Base<Reflect::Object>().Constructor<int>(),
    Reflect::Class<X1>("DiTests::X1").Base<Reflect::Object>().Base<IX>().Constructor<>(),
    Reflect::Class<X2>("DiTests::X2").Base<Reflect::Object>().Base<IX>().Constructor<>(),
    Reflect::Class<CompA>("DiTests::CompA").Base<Engine::Behaviour>().Base<IA>(),
    Reflect::Class<CompB>("DiTests::CompB").Base<Engine::Behaviour>(),
    Reflect::Class<TestRoot>("DiTests::TestRoot").Base<Corvane::DIFramework::Containers::DependencyContainerBase>(),
};

} // namespace
} // namespace DiTests
