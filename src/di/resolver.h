// The component that injects its scene object's subtree, once, when that object is first activated.
#pragma once

#include "di/containers/i_show_icon_in_hierarchy.h"
#include "di/i_initializable.h"
#include "di/i_resolver.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework {

/// Injects every script component of its object and of its descendants down to (not into) the next object
/// that carries a resolver of its own. At most one per scene object.
class Resolver final : public Engine::Behaviour,
                       public IInitializable,
                       public IResolver,
                       public Containers::IShowIconInHierarchy {
public:
    /// Runs the injection (once); an error is logged against this component, as for any failing wake-up.
    void Awake() override;
    /// Runs the injection unless it has already started; errors propagate.
    void Resolve() override;
    void EnsureInitialized() override;
    bool CanBeResolvedSafe(Engine::Component* component, const Reflect::Type* type,
                           DependencySource& actualSource) override;

    /// The settings' default, or this resolver's own when it overrides it.
    DependencySource EffectiveDependencySource() const;
    bool IsResolved() const { return _resolved; }

private:
    static const Reflect::Registrar _registration;

    bool _overrideDependencySource = false;
    DependencySource _dependencySource = DependencySources::All;
    bool _destroyWhenFinished = true;
    /// Set before the run starts, so a run re-entered through a root container returns at once.
    bool _resolved = false;
};

} // namespace Corvane::DIFramework
