// Texture assets: an image file and what is known of it without decoding it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/resources/data_asset.h"

namespace Engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D final : public DataAsset {
public:
    /// Resource path of the image file.
    std::string file;
    /// Pixels, from the file's metadata; headless runs never decode the image.
    std::int32_t width = 0;
    std::int32_t height = 0;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Engine
