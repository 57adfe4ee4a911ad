// Project-wide physics settings: gravity, the fixed step and which layers collide.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/math/vector3.h"

namespace Engine {

struct PhysicsSettings {
    static constexpr int LayerCount = 32;

    /// Metres per second squared.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    /// Seconds of game time per physics step.
    float fixedTimestep = 0.02f;
    /// Bit j of entry i: layers i and j collide and report triggers. Kept symmetric by `SetLayerCollision`.
    std::array<std::uint32_t, LayerCount> layerCollisionMasks = AllCollide();
    /// Whether overlap queries report trigger colliders.
    bool queriesHitTriggers = true;

    void SetLayerCollision(int layerA, int layerB, bool collide) {
        if (!ValidLayer(layerA) || !ValidLayer(layerB))
            return;
        SetBit(layerA, layerB, collide);
        SetBit(layerB, layerA, collide);
    }
    bool LayersCollide(int layerA, int layerB) const {
        if (!ValidLayer(layerA) || !ValidLayer(layerB))
            return false;
        return (layerCollisionMasks[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
    }

private:
    static constexpr bool ValidLayer(int layer) { return layer >= 0 && layer < LayerCount; }
    static constexpr std::array<std::uint32_t, LayerCount> AllCollide() {
        std::array<std::uint32_t, LayerCount> masks{};
        masks.fill(0xFFFFFFFFu);
        return masks;
    }
    void SetBit(int row, int column, bool on) {
        auto& mask = layerCollisionMasks[static_cast<std::size_t>(row)];
        mask = on ? (mask | (1u << column)) : (mask & ~(1u << column));
    }
};

} // namespace Engine
