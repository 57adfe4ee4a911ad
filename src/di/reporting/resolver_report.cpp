// Generating a resolver's report from the walk and the design-time checks.
#include "di/reporting/resolver_report.h"

#include "di/exceptions/errors.h"
#include "di/resolution/injection.h"

namespace Corvane::DIFramework::Reporting {

// Walks the components a resolver would inject and asks the resolver, without injecting, where
// each needed type would come from. Each Generate call starts from zeroed counts and an emptied
// list, then adds one record per component. The constructor keeps only the pointer and refuses
// null.
ResolverReport::ResolverReport(Resolver* resolver) : _resolver(resolver) {
    if (!resolver)
        throw Exceptions::ArgumentNullException("resolver");
}

void ResolverReport::Generate() {
    using Resolution::Injection;
    // No extra condition is passed, so only components with a Construct method are listed.
    std::vector<Injection::AffectedComponent> components =
        Injection::GetAffectedComponents(_resolver->GetSceneObject(), nullptr, 0);
    _resolved = 0;
    _notResolved = 0;
    _notInjectable = 0;
    _componentsData.clear();
    for (const auto& [component, depth] : components) {
        const Reflect::Type* type = &component->GetType();
        const bool injectable = Injection::IsInjectable(type);
        auto dependencies = std::make_shared<std::vector<ComponentResolutionData::Dependency>>();
        for (const Reflect::Type* needed : Injection::GetAllDependenciesOf(type)) {
            DependencySource source = DependencySources::None;
            if (_resolver->CanBeResolvedSafe(component, needed, source)) {
                ++_resolved;
                dependencies->emplace_back(needed, source);
            } else {
                // A refused component with one found and one missing need adds 1 to resolved, 1 to
                // not injectable and nothing to not resolved.
                if (injectable)
                    ++_notResolved;
                dependencies->emplace_back(needed, std::nullopt);
            }
        }
        if (!injectable)
            ++_notInjectable;
        _componentsData.push_back(ComponentResolutionData{component, depth, injectable, std::move(dependencies)});
    }
}

} // namespace Corvane::DIFramework::Reporting
