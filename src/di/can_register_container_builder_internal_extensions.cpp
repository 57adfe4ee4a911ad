// The internal builder operations.
#include "di/can_register_container_builder_internal_extensions.h"

#include <cstdlib>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework {
namespace {

// Lets registration extensions reach the concrete ContainerBuilder behind the registration
// interface. The operations that take a pointer refuse null first, then narrow the builder through
// AsContainerBuilder and change it directly. When the narrowing fails, the demangled name of the
// builder's dynamic type goes into the error text.
std::string TypeName(const ICanRegisterContainerBuilder& builder) {
    const char* mangled = typeid(builder).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates with malloc, so its buffer is released with free once the text is
    // copied into the string; after a failure the pointer is null and free does nothing.
    std::free(demangled);
    return name;
}

} // namespace

ContainerBuilder&
CanRegisterContainerBuilderInternalExtensions::AsContainerBuilder(ICanRegisterContainerBuilder& containerBuilder) {
    // The pointer form yields null on a mismatch instead of throwing std::bad_cast, which lets the
    // library raise its own error.
    auto* builder = dynamic_cast<ContainerBuilder*>(&containerBuilder);
    if (!builder)
        throw Exceptions::InvalidOperationException("Provided container builder is of invalid type ($" +
                                                    TypeName(containerBuilder) + ").");
    return *builder;
}

IRegisteredContainerBuilder&
CanRegisterContainerBuilderInternalExtensions::OnDidNotRegisterLast(ICanRegisterContainerBuilder* containerBuilder) {
    if (!containerBuilder)
        throw Exceptions::ArgumentNullException("containerBuilder");
    ContainerBuilder& builder = AsContainerBuilder(*containerBuilder);
    // AsInternal tags the last entry while this flag is true; left set, a chained call would tag
    // whatever was registered before the skipped object.
    builder.SetWasAbleToRegisterLast(false);
    return builder;
}

IRegisteredContainerBuilder& CanRegisterContainerBuilderInternalExtensions::RegisterDependency(
    ICanRegisterContainerBuilder* containerBuilder, std::shared_ptr<Dependencies::IDependency> dependency) {
    if (!containerBuilder)
        throw Exceptions::ArgumentNullException("containerBuilder");
    if (!dependency)
        throw Exceptions::ArgumentNullException("dependency");
    ContainerBuilder& builder = AsContainerBuilder(*containerBuilder);
    builder.AddDependency(std::move(dependency));
    return builder;
}

} // namespace Corvane::DIFramework
