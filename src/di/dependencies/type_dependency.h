// A registration built by constructor injection.
#pragma once

#include "di/dependencies/i_dependency.h"

namespace Corvane::DIFramework::Dependencies {

class TypeDependency final : public IDependency {
public:
    explicit TypeDependency(const Reflect::Type* type);

    std::string_view GetInternalDependencyTypeName() const override { return "Type"; }
    ProducedObject
    ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) override;
    const Reflect::Type* GetResultingType() const override { return _type; }
    /// Nothing when the type has no single injectable constructor.
    void GetDependencies(std::vector<const Reflect::Type*>& dependencies) const override;

private:
    const Reflect::Type* _type;
};

} // namespace Corvane::DIFramework::Dependencies
