// Materials as the shaders read them: refreshed from the asset only when one of its properties changed.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "desktop/gpu_texture_cache.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/material.h"

namespace Desktop {

/// One of the creature's two skin slots: an element's texture blended over the base as its degree grows.
struct BlendSlot {
    bool used = false;
    GLuint texture = 0;
    GLuint emission = 0;
    GLuint noise = 0;
    bool hasEmission = false;
    bool hasNoise = false;
    /// 0 shows none of the slot's texture, 1 all of it.
    float degree = 0.0f;
    float noisePower = 0.0f;
    float smoothness = 0.0f;
    /// Texture units per second the texture and its emission scroll.
    Engine::Vector2 speed;
    Engine::Vector2 emissionSpeed;
};

struct GpuMaterial {
    std::uint32_t revision = 0;
    Engine::Color color = Engine::Color::White();
    GLuint mainTexture = 0;
    Engine::Color emission = Engine::Color::Black();
    GLuint emissionTexture = 0;
    /// Drawn after the opaque objects, back to front, blended by the colour's alpha.
    bool transparent = false;
    /// Neither lit nor shadowed (effects, glowing parts).
    bool unlit = false;
    /// A rippling surface that mirrors the sky where it is seen at a glancing angle.
    bool water = false;
    /// A road's surface: shaded towards its sides.
    bool road = false;
    std::array<BlendSlot, 2> slots;
    int lastUsedFrame = 0;
};

class GpuMaterialCache {
public:
    const GpuMaterial& Get(const Engine::Material& material, GpuTextureCache& textures, int frame);
    void DropUnusedSince(int frame);
    /// Reads of a material's properties so far, for tests of the "only when it changes" rule.
    int Refreshes() const { return _refreshes; }

    /// What a material is drawn as, from its shader name and properties.
    static void Read(const Engine::Material& material, GpuTextureCache& textures, GpuMaterial& out);

private:
    std::unordered_map<int, GpuMaterial> _materials;
    int _refreshes = 0;
};

} // namespace Desktop
