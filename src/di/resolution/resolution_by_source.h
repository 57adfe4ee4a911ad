// Searching for one collaborator place by place: the component's object, the resolver's subtree, its
// ancestors, then the global containers.
#pragma once

#include "di/dependency_source.h"
#include "di/i_dependency_container.h"
#include "di/resolution/resolution_context.h"

namespace Corvane::DIFramework::Resolution {

class ResolutionBySource {
public:
    /// `actualSource` is the flag of the place that answered, or 0 with a null result.
    static bool TryResolve(DependencySource source, const ResolutionContext& context, const Reflect::Type* type,
                           Reflect::Object*& result, DependencySource& actualSource);
    /// As `TryResolve`, but the global part asks the scene's root containers without building anything.
    static bool CanBeResolvedSafe(DependencySource source, const ResolutionContext& context, const Reflect::Type* type,
                                  DependencySource& actualSource);
    /// The enabled root containers, newest first; destroyed ones are skipped.
    static bool TryResolveGlobally(DependencySource source, const Reflect::Type* type, Reflect::Object*& result,
                                   DependencySource& actualSource);
    /// Every active root container in the scene, asked without building anything.
    static bool CanBeResolvedGloballySafe(DependencySource source, const Reflect::Type* type,
                                          DependencySource& actualSource);

private:
    static bool TryResolveGlobally(IDependencyContainer* container, const Reflect::Type* type,
                                   Reflect::Object*& result);
    static bool TryResolveInScene(DependencySource source, const ResolutionContext& context, const Reflect::Type& type,
                                  Reflect::Object*& result, DependencySource& actualSource);
};

} // namespace Corvane::DIFramework::Resolution
