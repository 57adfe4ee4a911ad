// Convenience registrations: typed factory callables, resources, optional objects and global look-ups.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "di/can_register_container_builder_internal_extensions.h"
#include "di/dependencies/global_dependency.h"
#include "di/di.h"
#include "di/engine_utils.h"
#include "di/exceptions/errors.h"
#include "di/factory_method.h"
#include "di/resources_bridge.h"

namespace Corvane::DIFramework {

// Adds typed and conditional registrations on top of the plain builder interface. Factory
// callables are brought to a typed FactoryMethod and then wrapped as an UntypedCallable, while
// resources and found objects go through the builder's ordinary Register. Where there is nothing
// to register, the builder is told so, which keeps a chained AsInternal from tagging an older
// entry. That step needs a real ContainerBuilder behind the interface and throws for another kind.
class ContainerBuilderExtensions {
public:
    template <class TR, class... T>
    static IRegisteredContainerBuilder& RegisterFromMethod(ICanRegisterContainerBuilder* containerBuilder,
                                                           FactoryMethod<TR, T...> factoryMethod) {
        CheckBuilder(containerBuilder);
        // Checked while the callable still has its type, so an empty one fails at registration and
        // not when the object is built.
        if (!factoryMethod)
            throw Exceptions::ArgumentNullException("factoryMethod");
        return containerBuilder->RegisterFromMethodAsDelegate(UntypedCallable(std::move(factoryMethod)));
    }
    /// Any callable (a lambda) with up to five parameters.
    template <class F>
    requires(!std::is_same_v<
             std::remove_cvref_t<F>,
             std::nullptr_t>) static IRegisteredContainerBuilder& RegisterFromMethod(ICanRegisterContainerBuilder*
                                                                                         containerBuilder,
                                                                                     F&& factoryMethod) {
        // std::function deduces the signature from the callable: one taking A and returning B
        // becomes std::function<B(A)>. A generic lambda or an overloaded call operator has no
        // single signature to deduce and does not compile here.
        return RegisterFromMethodTyped(containerBuilder, std::function{std::forward<F>(factoryMethod)});
    }

    template <class T>
    static IRegisteredContainerBuilder& RegisterFromResources(ICanRegisterContainerBuilder* containerBuilder,
                                                              const char* path) {
        CheckBuilder(containerBuilder);
        if (!path)
            throw Exceptions::ArgumentNullException("path");
        // A null load result gets Register's own null handling; a ContainerBuilder throws for it
        // in play mode and skips it elsewhere.
        return containerBuilder->Register(ResourcesBridge::Load(Reflect::TypeOf<T>(), path));
    }

    static IRegisteredContainerBuilder& RegisterIfNotNull(ICanRegisterContainerBuilder* containerBuilder,
                                                          Reflect::Object* obj) {
        CheckBuilder(containerBuilder);
        // Tested before Register is reached, so a missing object is accepted in play mode too,
        // where ContainerBuilder::Register would throw.
        if (EngineUtils::IsNullOrEngineNull(obj))
            return CanRegisterContainerBuilderInternalExtensions::OnDidNotRegisterLast(containerBuilder);
        return containerBuilder->Register(obj);
    }

    /// In play mode registers what the global containers hold for T (nothing when they hold none);
    /// outside play mode registers a stand-in so that design-time checks see T as provided.
    template <class T>
    static IRegisteredContainerBuilder& TryResolveGloballyAndRegister(ICanRegisterContainerBuilder* containerBuilder) {
        CheckBuilder(containerBuilder);
        const Reflect::Type& type = Reflect::TypeOf<T>();
        // Decided before the global look-up, so outside play mode the global containers are not
        // asked and the entry carries just the type.
        if (!EngineUtils::IsPlaying())
            return CanRegisterContainerBuilderInternalExtensions::RegisterDependency(
                containerBuilder, std::make_shared<Dependencies::GlobalDependency>(&type));
        Reflect::Object* found = nullptr;
        if (Di::TryResolveGlobally(&type, found))
            return containerBuilder->Register(found);
        return CanRegisterContainerBuilderInternalExtensions::OnDidNotRegisterLast(containerBuilder);
    }

private:
    // Splits the deduced std::function into TR and T..., which cannot be read from a bare lambda.
    // Naming them in the call selects the FactoryMethod overload instead of coming back through
    // the one for arbitrary callables.
    template <class TR, class... T>
    static IRegisteredContainerBuilder& RegisterFromMethodTyped(ICanRegisterContainerBuilder* containerBuilder,
                                                                std::function<TR(T...)> factoryMethod) {
        return RegisterFromMethod<TR, T...>(containerBuilder, std::move(factoryMethod));
    }

    // Runs ahead of the other argument checks, so when both the builder and the path are null, the
    // error names containerBuilder.
    static void CheckBuilder(ICanRegisterContainerBuilder* containerBuilder) {
        if (!containerBuilder)
            throw Exceptions::ArgumentNullException("containerBuilder");
    }
};

} // namespace Corvane::DIFramework
