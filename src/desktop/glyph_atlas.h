// The UI's glyphs: rendered by SDL2_ttf from the CJK font once per character and pixel size into one texture.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

typedef struct _TTF_Font TTF_Font;

namespace Desktop {

/// Where a glyph sits in the atlas and how it is placed on a line.
struct Glyph {
    /// Texels of the atlas (origin top-left).
    int x = 0, y = 0, width = 0, height = 0;
    /// The rendered box's left edge right of the pen, and its top below the line's top (0 for a fill; an outline's
    /// box is moved so that its ink surrounds the fill's).
    int offsetX = 0, offsetY = 0;
    int advance = 0;
    /// Twice the centre of the inked pixels in the rendered box (x right, y down); how outlines are lined up.
    int inkCentreX2 = 0, inkCentreY2 = 0;
};

class GlyphAtlas {
public:
    /// Opens the font; without one (no CJK font installed) texts are not drawn and one warning says so.
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool HasFont() const { return !_fontFile.empty(); }
    const std::string& FontFile() const { return _fontFile; }

    /// The glyph of a character at a pixel size, with an outline of `outline` pixels (0: the fill); rendered and
    /// uploaded on first use. Null for a character the atlas has no room for any more.
    const Glyph* Get(char32_t character, int pixelSize, int outline);
    /// Line height and ascent in pixels at a size.
    int LineHeight(int pixelSize);
    int Ascent(int pixelSize);
    /// Called before a frame's texts are laid out.
    void BeginFrame();

    /// The atlas texture (one channel: coverage, sampled as white with that alpha).
    GLuint Texture() const { return _texture; }
    int Size() const { return AtlasSize; }

    static constexpr int AtlasSize = 2048;
    /// Sizes outside this range are clamped: a tweened scale must not open a font per frame.
    static constexpr int MinPixelSize = 4;
    static constexpr int MaxPixelSize = 256;

private:
    TTF_Font* Font(int pixelSize, int outline);
    bool Place(int width, int height, int& x, int& y);
    void Clear();

    std::string _fontFile;
    long _faceIndex = 0;
    std::unordered_map<std::uint64_t, TTF_Font*> _fonts;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    GLuint _texture = 0;
    // Shelf packing: rows of glyphs left to right, a new row below when one is full.
    int _penX = 0, _penY = 0, _rowHeight = 0;
    bool _full = false;
    std::vector<std::uint8_t> _scratch;
};

} // namespace Desktop
