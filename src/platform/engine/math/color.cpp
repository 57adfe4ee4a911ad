// Colour parsing and formatting.
#include "platform/engine/math/color.h"

#include "platform/engine/math/color32.h"

namespace Engine {
namespace {

// Converts colours to and from hex text, with Color32 as the byte form in between. Parsing rejects
// a wrong length, a missing '#' or a non-hex digit before any colour is built.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each pass reads the two digits after position i, so in "#FF8000" i = 2 reads '8' and '0' and
    // stores 8 * 16 + 0 = 128 as green.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    static constexpr char Digits[] = "0123456789ABCDEF";
    Color32 c(*this);
    std::string text = "#";
    for (std::uint8_t byte : {c.r, c.g, c.b, c.a}) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

} // namespace Engine
