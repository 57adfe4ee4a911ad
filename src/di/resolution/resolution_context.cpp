// Hash of a resolution context.
#include "di/resolution/resolution_context.h"

#include "di/engine_utils.h"

namespace Corvane::DIFramework::Resolution {
namespace {

// Combines the instance IDs of the two context members into one hash, for use as a key in hashed
// containers.
std::size_t HashOf(const Engine::Object* obj) {
    return EngineUtils::IsNullOrEngineNull(obj) ? 0 : static_cast<std::size_t>(obj->GetInstanceID());
}

} // namespace

std::size_t ResolutionContext::Hash() const {
    // The multiplication makes the roles count: IDs 3 and 5 give 1191 ^ 5 = 1186, swapped they
    // give 1985 ^ 3 = 1986.
    return (HashOf(Resolver) * 397) ^ HashOf(Component);
}

} // namespace Corvane::DIFramework::Resolution
