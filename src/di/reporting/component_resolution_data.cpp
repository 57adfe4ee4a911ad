// Hash of a component's resolution data.
#include "di/reporting/component_resolution_data.h"

#include <functional>

#include "di/engine_utils.h"

namespace Corvane::DIFramework::Reporting {

// Folds the four fields that operator== compares into one value, taking the dependency list by
// address as equality does, so equal records hash alike; a null or engine-null component
// contributes 0.
std::size_t ComponentResolutionData::Hash() const {
    std::size_t componentHash =
        EngineUtils::IsNullOrEngineNull(Component) ? 0 : static_cast<std::size_t>(Component->GetInstanceID());
    std::size_t hash = componentHash * 397;
    hash ^= static_cast<std::size_t>(Depth);
    hash *= 397;
    hash ^= std::hash<bool>{}(Injectable);
    hash *= 397;
    hash ^= Dependencies ? std::hash<const void*>{}(Dependencies.get()) : 0;
    return hash;
}

} // namespace Corvane::DIFramework::Reporting
