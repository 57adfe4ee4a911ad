// Textures on the GPU.
#include "desktop/gpu_texture_cache.h"

#include <string>

#include "desktop/png_file.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/resources/resources.h"

namespace Desktop {
namespace {

// Modes other than Clamp and Mirror fall through to repeat, so a value added to the enum later
// tiles instead of failing.
GLint WrapOf(Engine::TextureWrapMode mode) {
    switch (mode) {
    case Engine::TextureWrapMode::Clamp:
        return GL_CLAMP_TO_EDGE;
    case Engine::TextureWrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    default:
        return GL_REPEAT;
    }
}

// Returns a texture name the caller owns, and leaves it bound on whichever texture unit was
// active. A call made between binding a material's textures and drawing would replace one of them.
GLuint Upload(int width, int height, const std::uint8_t* pixels, GLint wrap, GLint minFilter, GLint magFilter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without gaps. An alignment of 8 left over from elsewhere would make GL read
    // a 3-pixel row (12 bytes) as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    // This minifying filter samples the smaller levels, and a texture lacking them counts as
    // incomplete. They are built from level 0, so the upload has to come first.
    if (minFilter == GL_LINEAR_MIPMAP_LINEAR)
        glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

} // namespace

// The map may hold the white texture under many ids, one for each image that failed to load, so it
// is skipped here and deleted once below. The GL context must still be current.
GpuTextureCache::~GpuTextureCache() {
    for (auto& [id, texture] : _textures)
        if (texture != _white)
            glDeleteTextures(1, &texture);
    if (_white)
        glDeleteTextures(1, &_white);
}

// Made on first request and shared from then on. The cache owns the name, so callers must not
// delete it.
GLuint GpuTextureCache::White() {
    if (!_white) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        _white = Upload(1, 1, pixel, GL_REPEAT, GL_NEAREST, GL_NEAREST);
    }
    return _white;
}

// Entries are keyed by instance ID and not refreshed: the wrap and filter modes are those the
// asset had at its first Get. A failed load is stored as white too, which is why its warning comes
// once and the file is not tried again.
GLuint GpuTextureCache::Get(const Engine::Texture2D& texture) {
    auto it = _textures.find(texture.GetInstanceID());
    if (it != _textures.end())
        return it->second;
    GLuint id = Load(texture);
    _textures.emplace(texture.GetInstanceID(), id);
    return id;
}

GLuint GpuTextureCache::Load(const Engine::Texture2D& texture) {
    RgbaImage image;
    std::string error;
    // The empty name is tested first, so no path is built or opened for it. In that case `error`
    // stays empty and the message supplies its own reason.
    if (texture.file.empty() || !PngFile::Read(Engine::Resources::FullPath(texture.file), image, error)) {
        Engine::Debug::LogWarning("Texture " + texture.GetName() + " shows as white: " +
                                      (texture.file.empty() ? std::string("it names no image file") : error),
                                  &texture);
        return White();
    }
    const bool point = texture.filterMode == Engine::FilterMode::Point;
    return Upload(image.width, image.height, image.pixels.data(), WrapOf(texture.wrapMode),
                  point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR, point ? GL_NEAREST : GL_LINEAR);
}

} // namespace Desktop
