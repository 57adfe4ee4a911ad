// Small classes, interfaces and components the injection tests register and build.
#pragma once

#include <functional>

#include "di/containers/dependency_container_base.h"
#include "platform/engine/core/behaviour.h"
#include "platform/reflect/registration.h"

namespace DiTests {

// Gives container tests small interfaces and classes whose constructors ask for different things:
// B needs an IA, P and Q need each other's interface and so form a cycle, TwoConstructors offers a
// choice, and IntConstructor wants a plain int. B keeps the pointer it receives and A counts its
// live instances. TestRoot hands its composition step to a function that the test assigns.
struct IA {
    virtual ~IA() = default;
};
struct IB {
    virtual ~IB() = default;
};
struct IP {
    virtual ~IP() = default;
};
struct IQ {
    virtual ~IQ() = default;
};
struct IX {
    virtual ~IX() = default;
};

struct A : Reflect::Object, IA {
    A() { ++alive; }
    ~A() override { --alive; }
    // Shared by all A objects and not reset here, so a test must allow for instances left alive by
    // others.
    static inline int alive = 0;
};
struct B : Reflect::Object, IB {
    explicit B(IA* a) : a(a) {}
    IA* a;
};
/// Needs a type it implements itself.
struct Self : Reflect::Object, IA {
    explicit Self(IA*) {}
};
struct P : Reflect::Object, IP {
    explicit P(IQ*) {}
};
struct Q : Reflect::Object, IQ {
    explicit Q(IP*) {}
};
struct TwoConstructors : Reflect::Object {
    explicit TwoConstructors(IA*) {}
    explicit TwoConstructors(IB*) {}
};
struct IntConstructor : Reflect::Object {
    explicit IntConstructor(int) {}
};
struct X1 : Reflect::Object, IX {
    X1() = default;
};
struct X2 : Reflect::Object, IX {
    X2() = default;
};

struct CompA : Engine::Behaviour, IA {};
struct CompB : Engine::Behaviour {};

/// A composition root whose registrations a test sets.
class TestRoot : public Corvane::DIFramework::Containers::DependencyContainerBase {
public:
    std::function<void(Corvane::DIFramework::ICanRegisterContainerBuilder&)> compose;
    int composeCalls = 0;

protected:
    void ComposeDependencies(Corvane::DIFramework::ICanRegisterContainerBuilder& builder) override {
        // Counted before the check, so a call with an empty compose is counted too.
        ++composeCalls;
        if (compose)
            compose(builder);
    }
};

} // namespace DiTests
