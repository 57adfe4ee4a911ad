// Project-wide physics settings: gravity, the fixed step and which layers collide.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/core/layers.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

struct PhysicsSettings {
    /// Metres per second squared.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    /// Seconds of game time per physics step.
    float fixedTimestep = 0.02f;
    /// Bit j of entry i: layers i and j collide and report triggers. Kept symmetric by `SetLayerCollision`.
    std::array<std::uint32_t, Layers::Count> layerCollisionMasks = AllCollide();
    /// Whether overlap queries report trigger colliders.
    bool queriesHitTriggers = true;

    /// @warning A number that is not a layer changes nothing and logs a warning.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    /// False when either number is not a layer.
    bool LayersCollide(int layerA, int layerB) const {
        if (!Layers::IsValid(layerA) || !Layers::IsValid(layerB))
            return false;
        return (layerCollisionMasks[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
    }

private:
    static constexpr std::array<std::uint32_t, Layers::Count> AllCollide() {
        std::array<std::uint32_t, Layers::Count> masks{};
        masks.fill(0xFFFFFFFFu);
        return masks;
    }
    void SetBit(int row, int column, bool on) {
        auto& mask = layerCollisionMasks[static_cast<std::size_t>(row)];
        mask = on ? (mask | (1u << column)) : (mask & ~(1u << column));
    }
};

} // namespace Engine
