// PNG images in memory: 8-bit RGBA pixels, rows top to bottom; read and written through libpng.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Desktop {

struct RgbaImage {
    int width = 0;
    int height = 0;
    /// width × height × 4 bytes, the top row first.
    std::vector<std::uint8_t> pixels;

    /// Bytes of one pixel; (0, 0) is the top-left.
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class PngFile {
public:
    /// False with the reason in `error` when the file cannot be read or is not a PNG; any PNG is turned to RGBA.
    static bool Read(const std::filesystem::path& path, RgbaImage& image, std::string& error);
    /// Writes the colour channels only (the picture is opaque), compressed hard to keep the files small.
    static bool Write(const std::filesystem::path& path, const RgbaImage& image, std::string& error);

    /// Larger files are refused before they are decoded.
    static constexpr int MaxSide = 8192;
};

} // namespace Desktop
