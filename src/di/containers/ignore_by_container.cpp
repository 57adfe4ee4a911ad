// Registrations of the ignore marker and the hierarchy-icon marker.
#include "di/containers/ignore_by_container.h"

#include "di/containers/i_show_icon_in_hierarchy.h"

namespace Corvane::DIFramework::Containers {

// Registers the two marker interfaces and the ignore component with the reflection system under
// their full names. The component names both the engine behaviour and the ignore marker as bases,
// so reflection can treat it as either.
const Reflect::Registrar IIgnoreByContainer::_registration =
    Reflect::Class<IIgnoreByContainer>("Corvane::DIFramework::Containers::IIgnoreByContainer");

const Reflect::Registrar IShowIconInHierarchy::_registration =
    Reflect::Class<IShowIconInHierarchy>("Corvane::DIFramework::Containers::IShowIconInHierarchy");

const Reflect::Registrar IgnoreByContainer::_registration =
    Reflect::Class<IgnoreByContainer>("Corvane::DIFramework::Containers::IgnoreByContainer")
        .Base<Engine::Behaviour>()
        .Base<IIgnoreByContainer>();

} // namespace Corvane::DIFramework::Containers
