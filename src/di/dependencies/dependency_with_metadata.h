// A registration paired with its tag set.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>

#include "di/dependencies/i_dependency.h"

namespace Corvane::DIFramework::Dependencies {

class DependencyWithMetadata final : public IDependency {
public:
    using TagSet = std::unordered_set<const Reflect::Type*>;

    /// Starts with a new, empty tag set.
    explicit DependencyWithMetadata(std::shared_ptr<IDependency> dependency);

    std::string_view GetInternalDependencyTypeName() const override {
        return _dependency->GetInternalDependencyTypeName();
    }
    ProducedObject
    ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) override {
        return _dependency->ProduceInitializedObject(resolutionFunction);
    }
    const Reflect::Type* GetResultingType() const override { return _dependency->GetResultingType(); }
    void GetDependencies(std::vector<const Reflect::Type*>& dependencies) const override {
        _dependency->GetDependencies(dependencies);
    }

    const std::shared_ptr<IDependency>& Dependency() const { return _dependency; }
    /// Shared by copies of this pair.
    TagSet& Tags() const { return *_tags; }

    /// Same dependency and same tag set (by identity).
    bool operator==(const DependencyWithMetadata& other) const {
        return _dependency == other._dependency && _tags == other._tags;
    }
    std::size_t Hash() const;

private:
    std::shared_ptr<IDependency> _dependency;
    std::shared_ptr<TagSet> _tags;
};

} // namespace Corvane::DIFramework::Dependencies
