// Running a list of systems on an entity.
#include "entities/systems_extensions.h"

#include <typeinfo>

#include "platform/reflect/type.h"

namespace Corvane::Entities {

// Runs one execute system once a cast shows it belongs to a known phase; which phase does not
// matter, as the caller's list has already chosen it.
void SystemsExtensions::Execute(IExecuteSystem& system, IEntity* entity, float deltaTime) {
    if (dynamic_cast<IUpdateSystem*>(&system) || dynamic_cast<IFixedUpdateSystem*>(&system) ||
        dynamic_cast<ILateUpdateSystem*>(&system)) {
        system.Execute(entity, deltaTime);
        return;
    }
    auto* object = dynamic_cast<Reflect::Object*>(&system);
    // Types outside Reflect::Object fall back to typeid, whose text varies by compiler.
    std::string name = object ? object->GetType().FullName() : typeid(system).name();
    throw ArgumentError("Unknown execute system type: " + name + ".");
}

} // namespace Corvane::Entities
