// What a composition root may do with a builder before anything is registered.
#pragma once

#include <memory>

#include "di/untyped_callable.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework {

namespace Dependencies {
class CompositeDependency;
}

class IRegisteredContainerBuilder;

class ICanRegisterContainerBuilder {
public:
    virtual ~ICanRegisterContainerBuilder() = default;

    template <class T>
    IRegisteredContainerBuilder& Register() {
        return RegisterType(&Reflect::TypeOf<T>());
    }
    /// The untyped form of `Register<T>()`.
    virtual IRegisteredContainerBuilder& RegisterType(const Reflect::Type* type) = 0;
    /// The object is borrowed; it must outlive the containers built from this registration.
    virtual IRegisteredContainerBuilder& Register(Reflect::Object* obj) = 0;
    virtual IRegisteredContainerBuilder& RegisterFromMethodAsDelegate(UntypedCallable factoryMethod) = 0;
    virtual IRegisteredContainerBuilder&
    RegisterCompositeDependency(std::shared_ptr<Dependencies::CompositeDependency> compositeDependency) = 0;
};

} // namespace Corvane::DIFramework
