// The places a resolver searches for a component's collaborators (bit flags).
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework {

/// Value 0 in a reported source means that nothing was found; the bit of value 1 carries no meaning.
enum class DependencySource : int {
    Local = 2,
    Children = 4,
    Parent = 8,
    Global = 16,
};

constexpr DependencySource operator|(DependencySource a, DependencySource b) {
    return static_cast<DependencySource>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DependencySource operator&(DependencySource a, DependencySource b) {
    return static_cast<DependencySource>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasSource(DependencySource sources, DependencySource flag) {
    return (static_cast<int>(sources) & static_cast<int>(flag)) != 0;
}

struct DependencySources {
    static constexpr DependencySource None = static_cast<DependencySource>(0);
    static constexpr DependencySource All = static_cast<DependencySource>(30);
};

/// "Local", "Children", "Parent", "Global", "None", or the number when several flags are set.
const char* DependencySourceName(DependencySource source);

} // namespace Corvane::DIFramework
