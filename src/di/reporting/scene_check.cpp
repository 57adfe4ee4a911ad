// Printing the resolver reports of a scene.
#include "di/reporting/scene_check.h"

#include <vector>

#include "di/reporting/resolver_report.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework::Reporting {

// Gathers the resolvers below the scene's root objects, generates a report for each and prints it
// while adding its counts to scene-wide totals. Those totals make up the closing summary line and
// decide the result. Each report lives for a single pass of the loop, so only the totals carry
// over.
bool CheckScene(const Engine::Scene& scene, std::ostream& out) {
    std::vector<Resolver*> resolvers;
    for (Engine::SceneObject* root : scene.RootObjects())
        root->GetComponentsInChildren(resolvers, true);
    int resolved = 0;
    int notResolved = 0;
    int notInjectable = 0;
    for (Resolver* resolver : resolvers) {
        ResolverReport report(resolver);
        report.Generate();
        resolved += report.Resolved();
        notResolved += report.NotResolved();
        notInjectable += report.NotInjectable();
        out << "Resolver on " << resolver->GetSceneObject()->Path() << " (sources "
            << DependencySourceName(resolver->EffectiveDependencySource()) << ")\n";
        if (report.ComponentsData().empty())
            out << "  injects nothing\n";
        for (const ComponentResolutionData& data : report.ComponentsData()) {
            out << "  " << data.Component->GetType().FullName() << " on " << data.Component->GetSceneObject()->Path()
                << " (depth " << data.Depth << ")" << (data.Injectable ? "" : ": NOT INJECTABLE") << "\n";
            // Generate gives each record a list, empty at worst, so the pointer can be
            // dereferenced here.
            for (const auto& [type, source] : *data.Dependencies) {
                out << "    " << type->FullName() << ": ";
                if (source)
                    out << "found in " << DependencySourceName(*source) << "\n";
                else
                    out << "NOT FOUND\n";
            }
        }
    }
    out << resolvers.size() << " resolver(s): " << resolved << " resolved, " << notResolved << " not resolved, "
        << notInjectable << " not injectable\n";
    // Both counts matter: missing needs of a refused component are left out of notResolved, so
    // only notInjectable makes such a scene fail. With no resolvers both stay 0 and the result is
    // true.
    return notResolved == 0 && notInjectable == 0;
}

} // namespace Corvane::DIFramework::Reporting
