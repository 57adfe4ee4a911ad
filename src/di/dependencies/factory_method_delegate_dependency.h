// A registration built by a factory callable.
#pragma once

#include "di/dependencies/i_dependency.h"
#include "di/factory_method_delegate.h"

namespace Corvane::DIFramework::Dependencies {

// Leaves the work to a stored factory: building calls it with the resolution function, while the
// resulting type and the needs are read from its description. A container can thus check the needs
// without building the object.
class FactoryMethodDelegateDependency final : public IDependency {
public:
    explicit FactoryMethodDelegateDependency(FactoryMethodDelegate factoryMethod)
        : _factoryMethod(std::move(factoryMethod)) {}

    std::string_view GetInternalDependencyTypeName() const override { return "Factory Method"; }
    ProducedObject
    ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) override {
        return _factoryMethod.Instantiate(resolutionFunction);
    }
    const Reflect::Type* GetResultingType() const override { return _factoryMethod.ReturnType(); }
    void GetDependencies(std::vector<const Reflect::Type*>& dependencies) const override {
        // Keeps parameter order and repeats, so two parameters of one type give two entries.
        for (const Reflect::Parameter& p : _factoryMethod.ParameterTypes())
            dependencies.push_back(p.type);
    }

private:
    FactoryMethodDelegate _factoryMethod;
};

} // namespace Corvane::DIFramework::Dependencies
