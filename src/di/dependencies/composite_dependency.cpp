// Building a main object, its secondary objects, and combining them.
#include "di/dependencies/composite_dependency.h"

#include "di/exceptions/errors.h"
#include "di/pooling/list_pool.h"

namespace Corvane::DIFramework::Dependencies {

// Builds the main object, then the secondaries in list order, and hands them all to the combine
// callable. When a secondary comes with ownership, the owned parts move into this bundle, which
// then becomes the owner given out with the main object. For secondaries s1 and s2 and a main
// object m, all owned, the list is s1, s2, m and is released as m, s2, s1.
class CompositeDependency::Bundle final : public Reflect::Object {
public:
    ~Bundle() override {
        // The main object is last in the list and goes first: it may refer to the secondaries.
        while (!parts.empty())
            parts.pop_back();
    }
    std::vector<std::unique_ptr<Reflect::Object>> parts;
};

CompositeDependency::CompositeDependency(std::shared_ptr<IDependency> mainDependency,
                                         const std::vector<std::shared_ptr<IDependency>>* secondaryDependencies,
                                         CombinationHandler combine)
    : _mainDependency(std::move(mainDependency)), _combine(std::move(combine)) {
    if (!_mainDependency)
        throw Exceptions::ArgumentNullException("mainDependency");
    if (!secondaryDependencies)
        throw Exceptions::ArgumentNullException("secondaryDependencies");
    if (!_combine)
        throw Exceptions::ArgumentNullException("combine");
    // Copied in the body because the pointer may be read only after the null check above.
    _secondaryDependencies = *secondaryDependencies;
}

ProducedObject
CompositeDependency::ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) {
    ProducedObject main = _mainDependency->ProduceInitializedObject(resolutionFunction);
    auto bundle = std::make_unique<Bundle>();
    Pooling::PooledList<Reflect::Object*> secondary;
    for (const auto& dependency : _secondaryDependencies) {
        ProducedObject part = dependency->ProduceInitializedObject(resolutionFunction);
        // Borrowed secondaries are listed as well, so the callable sees one entry for each
        // secondary dependency, in order.
        secondary->push_back(part.object);
        if (part.owned)
            bundle->parts.push_back(std::move(part.owned));
    }
    _combine(main.object, *secondary);
    // With no secondary to keep alive, the main object goes out with its own ownership unchanged.
    if (bundle->parts.empty())
        return main;
    // Has to follow the loop, since the last entry is the first released. A borrowed main object
    // adds nothing, but the bundle still leaves with it to hold the secondaries.
    if (main.owned)
        bundle->parts.push_back(std::move(main.owned));
    return ProducedObject{main.object, std::move(bundle)};
}

void CompositeDependency::GetDependencies(std::vector<const Reflect::Type*>& dependencies) const {
    _mainDependency->GetDependencies(dependencies);
    for (const auto& dependency : _secondaryDependencies)
        dependency->GetDependencies(dependencies);
}

} // namespace Corvane::DIFramework::Dependencies
