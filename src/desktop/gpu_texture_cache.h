// Textures on the GPU: each image file is decoded and uploaded once, the first time a material shows it.
#pragma once

#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/engine/rendering/texture2d.h"

namespace Desktop {

class GpuTextureCache {
public:
    GpuTextureCache() = default;
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    /// The texture of an asset; a file that cannot be read shows as white (with one warning naming it).
    GLuint Get(const Engine::Texture2D& texture);
    /// One white pixel: what an unset texture samples as.
    GLuint White();

private:
    GLuint Load(const Engine::Texture2D& texture);

    std::unordered_map<int, GLuint> _textures;
    GLuint _white = 0;
};

} // namespace Desktop
