// A sprite asset: a named region of a texture that images draw.
#pragma once

#include <string>

#include "platform/engine/core/object.h"
#include "platform/engine/math/rect.h"

namespace Engine {

class Sprite : public Object {
public:
    /// Resource path of the texture image.
    const std::string& GetTexture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    /// Texture pixels, origin bottom-left.
    Rect GetTextureRect() const { return _rect; }
    void SetTextureRect(Rect rect) { _rect = rect; }

private:
    static const Reflect::Registrar _registration;

    std::string _texture;
    Rect _rect;
};

} // namespace Engine
