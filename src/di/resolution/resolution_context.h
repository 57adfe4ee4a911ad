// The resolver's scene object and the component being injected: where a search by source starts from.
#pragma once

#include <cstddef>

#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework::Resolution {

struct ResolutionContext {
    Engine::SceneObject* Resolver = nullptr;
    Engine::Component* Component = nullptr;

    bool operator==(const ResolutionContext& other) const {
        return Resolver == other.Resolver && Component == other.Component;
    }
    /// (resolver hash × 397) XOR component hash; a missing or destroyed member counts as 0.
    std::size_t Hash() const;
};

} // namespace Corvane::DIFramework::Resolution

template <>
struct std::hash<Corvane::DIFramework::Resolution::ResolutionContext> {
    std::size_t operator()(const Corvane::DIFramework::Resolution::ResolutionContext& c) const { return c.Hash(); }
};
