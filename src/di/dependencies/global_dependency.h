// A design-time stand-in for a type that the global containers supply at run time.
#pragma once

#include "di/dependencies/i_dependency.h"

namespace Corvane::DIFramework::Dependencies {

class GlobalDependency final : public IDependency {
public:
    explicit GlobalDependency(const Reflect::Type* type) : _type(type) {}

    std::string_view GetInternalDependencyTypeName() const override { return "Global"; }
    /// Always raises an invalid-operation error.
    ProducedObject ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction&) override;
    const Reflect::Type* GetResultingType() const override { return _type; }
    void GetDependencies(std::vector<const Reflect::Type*>&) const override {}

private:
    const Reflect::Type* _type;
};

} // namespace Corvane::DIFramework::Dependencies
