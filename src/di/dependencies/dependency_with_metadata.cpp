// Registration-and-tags pairs.
#include "di/dependencies/dependency_with_metadata.h"

#include <functional>

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Dependencies {

// Pairs a registration with a tag set of its own and hashes the pair by both addresses, in step
// with its identity-based equality. Copies therefore hash alike.
DependencyWithMetadata::DependencyWithMetadata(std::shared_ptr<IDependency> dependency)
    : _dependency(std::move(dependency)), _tags(std::make_shared<TagSet>()) {
    if (!_dependency)
        throw Exceptions::ArgumentNullException("dependency");
}

std::size_t DependencyWithMetadata::Hash() const {
    std::size_t dependencyHash = _dependency ? std::hash<const void*>{}(_dependency.get()) : 0;
    std::size_t tagsHash = _tags ? std::hash<const void*>{}(_tags.get()) : 0;
    // Multiplying one side first makes the two hashes' roles distinct; unsigned overflow simply
    // wraps.
    return (dependencyHash * 397) ^ tagsHash;
}

} // namespace Corvane::DIFramework::Dependencies
