// Paints the game's icon at build time: the creature on the road of an art style, under its sky, as PNG files.
//
//   icon_painter RESOURCES ART_STYLE OUT_DIR SIZE...   writes OUT_DIR/evorun-SIZE.png for every SIZE
//
// The colours come from the art style asset (its sky, fog, road, border and water); the orange creature, big head
// and eyes, is drawn from ellipses. Every pixel is 4x4 supersampled, so small sizes stay smooth.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Builds a five-colour palette from the art style's JSON and the material files it points to, then
// renders and encodes one icon per requested size. For each pixel, Paint averages a grid of Sample
// calls, and Sample works in a unit square, so one drawing serves every size. EncodePng wraps the
// resulting RGBA bytes into a PNG held in memory, which main writes out. Errors travel as
// exceptions from any depth up to main, which prints them and returns 1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

Colour Mix(Colour x, Colour y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Colour Shade(Colour c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Parse errors are rethrown with the file name in front, because main prints only the exception's
// text.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// Only r, g and b are required; a stored alpha is ignored and replaced by 1, so transparency in
// the icon comes solely from Sample's tile test.
Colour ReadColour(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object() || !value.contains("r") || !value.contains("g") || !value.contains("b"))
        throw std::runtime_error(where + ": expected a colour {r, g, b, a}");
    return {value["r"].get<float>(), value["g"].get<float>(), value["b"].get<float>(), 1.0f};
}

// The `_Color` of the material an art style field refers to.
Colour MaterialColour(const fs::path& resources, const nlohmann::json& style, const std::string& field) {
    const nlohmann::json& ref = style["fields"][field];
    if (!ref.is_object() || !ref.contains("asset"))
        throw std::runtime_error("art style field " + field + ": expected an asset reference");
    const fs::path file = resources / ref["asset"].get<std::string>();
    const nlohmann::json material = ReadJson(file);
    // The first entry named _Color wins; the material's other colours are passed over.
    for (const nlohmann::json& entry : material["fields"]["_colors"])
        if (entry.value("name", "") == "_Color")
            return ReadColour(entry["value"], file.string() + " _Color");
    throw std::runtime_error(file.string() + ": no _Color");
}

// The first five colours are filled in by main from the art style; the creature's own colours are
// fixed here and stay the same in every style.
struct Palette {
    Colour sky, fog, road, border, ground;
    Colour creature{1.0f, 0.55f, 0.12f, 1};
    Colour ink{0.16f, 0.1f, 0.12f, 1};
    Colour white{1, 1, 1, 1};
};

// Offsets are divided by the radii, which turns the ellipse into a unit circle. Both radii must be
// non-zero; a point on the rim counts as inside.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// Measures the distance to an inner square shrunk by the radius on each side. With radius 0.2 that
// square reaches 0.3 from the centre: (0.95, 0.5) gives dx 0.15 and dy 0, inside, while (0.98,
// 0.98) gives 0.18 for both, and 0.0648 exceeds 0.04, outside.
bool InRoundedSquare(float x, float y, float radius) {
    const float dx = std::max(std::fabs(x - 0.5f) - (0.5f - radius), 0.0f);
    const float dy = std::max(std::fabs(y - 0.5f) - (0.5f - radius), 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

// The colour at (x, y) in the unit square, y growing downwards; transparent outside the tile.
Colour Sample(const Palette& p, float x, float y) {
    if (!InRoundedSquare(x, y, 0.2f))
        return {0, 0, 0, 0};
    constexpr float horizon = 0.56f;
    // Both branches give pure fog at the horizon, so no seam shows there. Below it the factor 6
    // completes the change to ground within a sixth of the tile, at about y = 0.727.
    Colour c = y < horizon ? Mix(p.sky, p.fog, y / horizon) : Mix(p.fog, p.ground, std::min(1.0f, (y - horizon) * 6));
    // The road narrows towards the horizon; its border is a wider trapezoid underneath.
    const float depth = std::clamp((y - horizon) / (1 - horizon), 0.0f, 1.0f);
    // Half the road's width grows from 0.03 at the horizon to 0.45 at the bottom. At y = 0.78 the
    // depth is 0.5, so the road reaches 0.24 from the centre and its border 0.283.
    const float half = 0.03f + 0.42f * depth;
    if (y >= horizon && std::fabs(x - 0.5f) <= half * 1.18f)
        c = std::fabs(x - 0.5f) <= half ? p.road : p.border;

    // From here on each shape overwrites the colour left by the ones before it, so the order of
    // the tests is the stacking order.
    const float bodyY = 0.76f, headY = 0.48f;
    // The shadow is blended with what lies below it instead of replacing it, so road and border
    // still show through.
    if (InEllipse(x, y, 0.5f, 0.93f, 0.2f, 0.035f))
        c = Mix(c, p.ink, 0.35f);
    // The feet come before the body, which then hides their upper parts.
    for (float side : {-1.0f, 1.0f})
        if (InEllipse(x, y, 0.5f + side * 0.09f, 0.9f, 0.065f, 0.04f))
            c = Shade(p.creature, 0.75f);
    // Outline first, then the fill: the head overlaps the body.
    const float line = 0.022f;
    // Both outlines are laid down before either fill. Outlining the head after the body's fill
    // would draw a dark line across the place where they join.
    if (InEllipse(x, y, 0.5f, bodyY, 0.17f + line, 0.14f + line) ||
        InEllipse(x, y, 0.5f, headY, 0.26f + line, 0.24f + line))
        c = p.ink;
    if (InEllipse(x, y, 0.5f, bodyY, 0.17f, 0.14f))
        c = p.creature;
    // The highlight is tested only inside the head, so it cannot spill over the outline.
    if (InEllipse(x, y, 0.5f, headY, 0.26f, 0.24f))
        c = InEllipse(x, y, 0.46f, headY - 0.08f, 0.15f, 0.1f) ? Mix(p.creature, p.white, 0.25f) : p.creature;
    // White, pupil and glint are stacked in that order. The pupil's offset is not multiplied by
    // side, so both eyes look the same way.
    for (float side : {-1.0f, 1.0f}) {
        const float ex = 0.5f + side * 0.105f, ey = headY + 0.0f;
        if (InEllipse(x, y, ex, ey, 0.095f, 0.105f))
            c = p.white;
        if (InEllipse(x, y, ex + 0.02f, ey + 0.02f, 0.052f, 0.06f))
            c = p.ink;
        if (InEllipse(x, y, ex + 0.0f, ey - 0.005f, 0.018f, 0.02f))
            c = p.white;
    }
    // A smile: the lower half of a thin ring.
    if (y > headY + 0.12f && InEllipse(x, y, 0.5f, headY + 0.12f, 0.07f, 0.06f) &&
        !InEllipse(x, y, 0.5f, headY + 0.115f, 0.05f, 0.04f))
        c = p.ink;
    return c;
}

// Returns rows from top to bottom, four bytes per pixel in R, G, B, A order, as EncodePng expects.
std::vector<std::uint8_t> Paint(const Palette& p, int size) {
    constexpr int grid = 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Premultiplied sums, so transparent samples do not darken the edge.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < grid; ++sy)
                for (int sx = 0; sx < grid; ++sx) {
                    // Samples sit at the centres of the 4x4 cells, at 0.125, 0.375, 0.625 and
                    // 0.875 of a pixel.
                    const Colour c = Sample(p, (px + (sx + 0.5f) / grid) / size, (py + (sy + 0.5f) / grid) / size);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            // PNG stores colour that is not premultiplied, so the sums are divided by the alpha
            // sum again; a pixel wholly outside the tile has none and gets 0. With 4 of 16 samples
            // inside, alpha is 0.25 and is stored as 64.
            out[0] = byte(a > 0 ? r / a : 0), out[1] = byte(a > 0 ? g / a : 0), out[2] = byte(a > 0 ? b / a : 0);
            out[3] = byte(a / (grid * grid));
        }
    return rgba;
}

// The CRC that PNG chunks use, one table lookup per byte. Because it is inverted on entry and
// exit, an earlier result can be passed as crc to continue over more data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t length, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < length; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The type must have four characters. The length field counts the data alone, whereas the CRC
// covers type and data, so even the empty IEND has four bytes to sum.
void PutChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, Crc32(&png[start], png.size() - start));
}

// An RGBA PNG whose image data is a zlib stream of stored (uncompressed) deflate blocks: icons are small, and
// the build needs no compression library for them.
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int size) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0); // no filter
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * size * 4;
        raw.insert(raw.end(), row, row + size * 4);
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // The Adler-32 sum zlib requires, taken over the unpacked rows including their filter bytes,
    // not over the block headers.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw)
        a = (a + v) % 65521, b = (b + a) % 65521;
    // A stored block's length has 16 bits, hence the step of 65535. At size 128 there are 128 *
    // 513 = 65664 raw bytes, giving blocks of 65535 and 129.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        // The low bit marks the last block; the zero bits above it select the stored type.
        zlib.push_back(at + n == raw.size() ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(n)), zlib.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is followed by its complement, both low byte first: 129 is written as 81 00
        // 7E FF in hex.
        zlib.push_back(static_cast<std::uint8_t>(~n)), zlib.push_back(static_cast<std::uint8_t>(~n >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    // Unlike the block lengths, the checksum goes in high byte first.
    PutBigEndian(zlib, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(size));
    PutBigEndian(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: icon_painter RESOURCES ART_STYLE OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    try {
        const fs::path resources = argv[1];
        const nlohmann::json style = ReadJson(resources / argv[2]);
        Palette palette;
        palette.sky = MaterialColour(resources, style, "_skybox");
        palette.fog = ReadColour(style["fields"]["_fogColor"], std::string(argv[2]) + " _fogColor");
        palette.road = MaterialColour(resources, style, "_roadInside");
        palette.border = MaterialColour(resources, style, "_roadBorder");
        palette.ground = MaterialColour(resources, style, "_water");
        const fs::path outDir = argv[3];
        fs::create_directories(outDir);
        // Sizes are handled one at a time, so icons finished before a bad size stay on disk.
        for (int i = 4; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            if (size < 8 || size > 1024)
                throw std::runtime_error(std::string("size ") + argv[i] + ": expected 8 to 1024 pixels");
            const std::vector<std::uint8_t> png = EncodePng(Paint(palette, size), size);
            const fs::path file = outDir / ("evorun-" + std::to_string(size) + ".png");
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            if (!out)
                throw std::runtime_error(file.string() + ": cannot be written");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icon_painter: %s\n", e.what());
        return 1;
    }
    return 0;
}
