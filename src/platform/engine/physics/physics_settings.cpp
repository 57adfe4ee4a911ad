// Which layers collide.
#include "platform/engine/physics/physics_settings.h"

#include <string>

#include "platform/engine/core/debug.h"

namespace Engine {

// Writes a layer pair into both mask rows, so allowing 2 and 5 sets bit 5 of row 2 and bit 2 of
// row 5; an invalid number changes neither.
void PhysicsSettings::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!Layers::IsValid(layerA) || !Layers::IsValid(layerB)) {
        Debug::LogWarning("Layer collision " + std::to_string(layerA) + "/" + std::to_string(layerB) +
                          " ignored: layers are 0 to " + std::to_string(Layers::Count - 1));
        return;
    }
    SetBit(layerA, layerB, collide);
    SetBit(layerB, layerA, collide);
}

} // namespace Engine
