// Object layers: how many there are and which numbers are layers.
#pragma once

namespace Engine {

struct Layers {
    /// Layers are 0 to Count - 1; a layer mask has one bit per layer. Their names are in project.json.
    static constexpr int Count = 32;
    static constexpr bool IsValid(int layer) { return layer >= 0 && layer < Count; }
};

} // namespace Engine
