// What one component would need and where each need would be found.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "di/dependency_source.h"
#include "platform/engine/core/component.h"

namespace Corvane::DIFramework::Reporting {

struct ComponentResolutionData {
    /// A needed type and the place that would answer it, or none.
    using Dependency = std::pair<const Reflect::Type*, std::optional<DependencySource>>;

    Engine::Component* Component = nullptr;
    /// Levels below the resolver's object (0 = on it).
    int Depth = 0;
    bool Injectable = false;
    /// Shared, so copies compare equal; one entry per distinct parameter type.
    std::shared_ptr<const std::vector<Dependency>> Dependencies;

    /// The dependencies array is compared by identity.
    bool operator==(const ComponentResolutionData& other) const {
        return Component == other.Component && Depth == other.Depth && Injectable == other.Injectable &&
               Dependencies == other.Dependencies;
    }
    std::size_t Hash() const;
};

} // namespace Corvane::DIFramework::Reporting

template <>
struct std::hash<Corvane::DIFramework::Reporting::ComponentResolutionData> {
    std::size_t operator()(const Corvane::DIFramework::Reporting::ComponentResolutionData& d) const { return d.Hash(); }
};
