// The glyph atlas.
#include "desktop/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <SDL2/SDL_ttf.h>

#include "platform/engine/core/debug.h"

namespace Desktop {
namespace {

// Debian's CJK font package; the bold cut reads best over the moving track. The Chinese (simplified) face of the
// collection is picked by name, so the texts get the forms their readers expect.
constexpr const char* FontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc",
};
// Compared as a case-sensitive part of each face's family name; when no face matches, face 0 is
// used.
constexpr const char* PreferredFace = "SC";
// Texels left free between neighbouring glyphs, because the atlas is sampled with linear
// filtering.
constexpr int Padding = 1;

std::uint64_t FontKey(int pixelSize, int outline) {
    // The outline fills the low 8 bits and so must stay within 0..255: size 32 with outline 2
    // gives 32 * 256 + 2 = 8194.
    return (static_cast<std::uint64_t>(pixelSize) << 8) | static_cast<std::uint64_t>(outline);
}

std::uint64_t GlyphKey(char32_t character, int pixelSize, int outline) {
    // Sizes are clamped to at most 256 before they get here, so the font key ends at bit 16 and
    // cannot run into the character at bit 24.
    return (static_cast<std::uint64_t>(character) << 24) | FontKey(pixelSize, outline);
}

} // namespace

GlyphAtlas::GlyphAtlas() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Engine::Debug::LogWarning(std::string("Texts are not drawn: the font library did not start: ") +
                                  TTF_GetError());
        return;
    }
    // The first file in list order that exists and opens is taken, even when none of its faces is
    // the preferred one.
    for (const char* file : FontFiles) {
        std::error_code error;
        if (!std::filesystem::exists(file, error))
            continue;
        TTF_Font* probe = TTF_OpenFont(file, 16);
        if (!probe)
            continue;
        // This font is opened only to count the faces of the collection; each face is then opened
        // briefly to read its family name.
        const long faces = TTF_FontFaces(probe);
        TTF_CloseFont(probe);
        _faceIndex = 0;
        for (long i = 0; i < faces; ++i) {
            TTF_Font* face = TTF_OpenFontIndex(file, 16, i);
            if (!face)
                continue;
            const char* family = TTF_FontFaceFamilyName(face);
            const bool preferred = family && std::strstr(family, PreferredFace);
            TTF_CloseFont(face);
            if (preferred) {
                _faceIndex = i;
                break;
            }
        }
        _fontFile = file;
        break;
    }
    // An empty _fontFile is what HasFont tests, so returning here leaves no texture and makes Get
    // return null for every character.
    if (_fontFile.empty()) {
        Engine::Debug::LogWarning("Texts are not drawn: no CJK font was found (Debian package fonts-noto-cjk)");
        return;
    }
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The scratch buffer first serves as an all-zero image that clears the texture; Get later
    // resizes it to one glyph at a time.
    _scratch.assign(static_cast<std::size_t>(AtlasSize) * AtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, _scratch.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Red, green and blue read as 1 and the stored channel as alpha, so the single-channel texture
    // can be blended like a coloured one.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlyphAtlas::~GlyphAtlas() {
    // Fonts have to be closed before TTF_Quit shuts the library down, and deleting the texture
    // needs the GL context to be current still.
    for (auto& [key, font] : _fonts)
        TTF_CloseFont(font);
    if (_texture)
        glDeleteTextures(1, &_texture);
    if (TTF_WasInit())
        TTF_Quit();
}

TTF_Font* GlyphAtlas::Font(int pixelSize, int outline) {
    const std::uint64_t key = FontKey(pixelSize, outline);
    if (auto found = _fonts.find(key); found != _fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFontIndex(_fontFile.c_str(), pixelSize, _faceIndex);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font, outline);
    }
    // A failed open is stored as null too, so a size that cannot be opened is not tried again on
    // each request.
    _fonts.emplace(key, font);
    return font;
}

int GlyphAtlas::LineHeight(int pixelSize) {
    // Sizes are measured as Get renders them: 300 is measured at 256. Without a font the requested
    // size itself is returned, unclamped, so layout still has a number to work with.
    TTF_Font* font = HasFont() ? Font(std::clamp(pixelSize, MinPixelSize, MaxPixelSize), 0) : nullptr;
    return font ? TTF_FontHeight(font) : pixelSize;
}

int GlyphAtlas::Ascent(int pixelSize) {
    TTF_Font* font = HasFont() ? Font(std::clamp(pixelSize, MinPixelSize, MaxPixelSize), 0) : nullptr;
    return font ? TTF_FontAscent(font) : pixelSize;
}

void GlyphAtlas::BeginFrame() {
    // A full atlas starts over between frames (never inside one, while glyphs of it are queued).
    if (_full)
        Clear();
}

void GlyphAtlas::Clear() {
    // Only the bookkeeping is reset. The texture keeps its old texels until new glyphs overwrite
    // them, the fonts stay open, and pointers handed out by Get become invalid.
    _glyphs.clear();
    _penX = _penY = _rowHeight = 0;
    _full = false;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // A glyph too large even for an empty atlas is refused without setting _full, since starting
    // over would not make room for it.
    if (width + Padding > AtlasSize || height + Padding > AtlasSize)
        return false;
    // Starts a new row below the tallest glyph of the current one. With the pen at 2040 and a row
    // height of 30, a glyph 20 wide does not fit (2040 + 20 + 1 > 2048) and goes to x 0, 31 texels
    // further down.
    if (_penX + width + Padding > AtlasSize) {
        _penX = 0;
        _penY += _rowHeight + Padding;
        _rowHeight = 0;
    }
    if (_penY + height + Padding > AtlasSize) {
        if (!_full)
            Engine::Debug::LogWarning("The glyph atlas is full; it starts over on the next frame");
        // Stays set until Clear, which also keeps the warning above to once per filling.
        _full = true;
        return false;
    }
    x = _penX;
    y = _penY;
    _penX += width + Padding;
    _rowHeight = std::max(_rowHeight, height);
    return true;
}

const Glyph* GlyphAtlas::Get(char32_t character, int pixelSize, int outline) {
    if (!HasFont())
        return nullptr;
    // Clamping comes before the key is built, so that out-of-range requests share one entry and
    // the key's fields cannot overlap.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    outline = std::clamp(outline, 0, 255);
    const std::uint64_t key = GlyphKey(character, pixelSize, outline);
    // Known glyphs are still served when the atlas is full; only new ones get null until
    // BeginFrame clears it. The returned pointer survives later insertions, because an
    // unordered_map does not move its elements when it grows.
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return &found->second;
    if (_full)
        return nullptr;
    TTF_Font* font = Font(pixelSize, outline);
    TTF_Font* fill = Font(pixelSize, 0);
    if (!font || !fill)
        return nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // The advance comes from the fill font for outlines too, so a character moves the pen equally
    // far in both renderings.
    if (TTF_GlyphMetrics32(fill, character, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.advance = advance;
    // The rendered box is the character's cell: its top is the line's top and its width reaches the glyph's
    // right edge, so every glyph of a size lines up on one baseline without further metrics.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255});
    if (rendered) {
        // This format puts alpha in the top byte of each 32-bit pixel, which the shift by 24 below
        // relies on.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (surface && Place(surface->w, surface->h, glyph.x, glyph.y)) {
            glyph.width = surface->w;
            glyph.height = surface->h;
            _scratch.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
            SDL_LockSurface(surface);
            for (int row = 0; row < glyph.height; ++row) {
                // Rows are stepped by the surface's pitch in bytes, which can be more than the
                // width times 4.
                const auto* pixels =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                           static_cast<std::ptrdiff_t>(row) * surface->pitch);
                for (int column = 0; column < glyph.width; ++column)
                    _scratch[static_cast<std::size_t>(row) * glyph.width + column] =
                        static_cast<std::uint8_t>(pixels[column] >> 24);
            }
            SDL_UnlockSurface(surface);
            // The bounds start out inverted, so x1 stays -1 when no pixel has coverage above 32,
            // as for a space, and the ink centre then stays 0. The threshold keeps faint edge
            // pixels from shifting the centre.
            int x0 = glyph.width, y0 = glyph.height, x1 = -1, y1 = -1;
            for (int row = 0; row < glyph.height; ++row)
                for (int column = 0; column < glyph.width; ++column)
                    if (_scratch[static_cast<std::size_t>(row) * glyph.width + column] > 32) {
                        x0 = std::min(x0, column);
                        x1 = std::max(x1, column);
                        y0 = std::min(y0, row);
                        y1 = std::max(y1, row);
                    }
            if (x1 >= 0) {
                // The sum of both edges is twice the centre, which keeps half pixels in an
                // integer: ink in columns 3 to 8 gives 11, for a centre of 5.5.
                glyph.inkCentreX2 = x0 + x1;
                glyph.inkCentreY2 = y0 + y1;
            }
            glBindTexture(GL_TEXTURE_2D, _texture);
            // The scratch rows are packed without gaps; with GL's default alignment of 4, a glyph
            // 5 wide would be read as if its rows were 8 bytes apart.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.x, glyph.y, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE,
                            _scratch.data());
            glBindTexture(GL_TEXTURE_2D, 0);
        } else if (_full) {
            // Nothing is cached here, so the character is rendered again once the atlas has
            // started over. A glyph refused for its size alone does not come this way: it is
            // cached below with width 0 and its advance.
            SDL_FreeSurface(surface);
            return nullptr;
        }
        SDL_FreeSurface(surface);
    }
    if (outline > 0) {
        // The outlined rendering is a larger box placed differently: line its ink up with the fill's.
        const Glyph* plain = Get(character, pixelSize, 0);
        // The nested Get goes one level deep, since outline 0 skips this block. When the fill has
        // no box the offsets stay 0. With ink centres of 11 for the fill and 15 for the outline,
        // offsetX is (11 - 15) / 2 = -2, which moves the outline two pixels left.
        if (plain && plain->width > 0 && glyph.width > 0) {
            glyph.offsetX = (plain->inkCentreX2 - glyph.inkCentreX2) / 2;
            glyph.offsetY = (plain->inkCentreY2 - glyph.inkCentreY2) / 2;
        }
    }
    return &_glyphs.emplace(key, glyph).first->second;
}

} // namespace Desktop
