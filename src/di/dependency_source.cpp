// Registration and names of the search places.
#include "di/dependency_source.h"

namespace Corvane::DIFramework {
namespace {

// Registers the search places as combinable flags and gives a display name for a value.
const Reflect::Registrar registration = Reflect::Class<DependencySource>("Corvane::DIFramework::DependencySource")
                                            .Flags()
                                            .Value("Local", DependencySource::Local)
                                            .Value("Children", DependencySource::Children)
                                            .Value("Parent", DependencySource::Parent)
                                            .Value("Global", DependencySource::Global);

} // namespace

const char* DependencySourceName(DependencySource source) {
    // Works on the number because places can be combined. The four single places add up to 2 + 4 +
    // 8 + 16 = 30, named "All"; a partial sum such as 2 + 4 = 6 falls through to "Mixed".
    switch (static_cast<int>(source)) {
    case 0:
        return "None";
    case 2:
        return "Local";
    case 4:
        return "Children";
    case 8:
        return "Parent";
    case 16:
        return "Global";
    case 30:
        return "All";
    default:
        return "Mixed";
    }
}

} // namespace Corvane::DIFramework
