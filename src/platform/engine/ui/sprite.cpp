// Sprite assets.
#include "platform/engine/ui/sprite.h"

#include <algorithm>

namespace Engine {

// Registers the sprite's fields for reflection and holds the parts of Sprite that need more than a
// plain getter or setter. Create fills a new asset, and the setters keep out values that the size
// maths cannot use. GetBounds builds on GetTextureRect, so a sprite without a rect of its own is
// measured by its whole texture.
const Reflect::Registrar Sprite::_registration = Reflect::Class<Sprite>("Engine::Sprite")
                                                     .Base<DataAsset>()
                                                     .Field("_texture", &Sprite::_texture)
                                                     .Field("_rect", &Sprite::_rect)
                                                     .Field("_pivot", &Sprite::_pivot)
                                                     .Field("_pixelsPerUnit", &Sprite::_pixelsPerUnit)
                                                     .Field("_border", &Sprite::_border);

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    Sprite* sprite = Object::New<Sprite>();
    if (texture)
        sprite->SetName(texture->GetName());
    sprite->_texture = texture;
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // Goes through the setter, so a scale of 0 leaves the default of 100 in place.
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    return sprite;
}

Rect Sprite::GetTextureRect() const {
    if (_rect.width > 0.0f && _rect.height > 0.0f)
        return _rect;
    const Texture2D* texture = _texture.Get();
    // With no texture to measure, the empty rect itself is the answer.
    if (!texture)
        return _rect;
    return {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit > 0.0f)
        _pixelsPerUnit = pixelsPerUnit;
}

void Sprite::SetBorder(Vector4 border) {
    _border = {std::max(0.0f, border.x), std::max(0.0f, border.y), std::max(0.0f, border.z), std::max(0.0f, border.w)};
}

Bounds Sprite::GetBounds() const {
    const Rect r = GetTextureRect();
    const Vector3 size(r.width / _pixelsPerUnit, r.height / _pixelsPerUnit, 0.0f);
    // A 200 by 100 rect at 100 pixels per unit has size (2, 1); pivot (0, 0) then puts the centre
    // at (1, 0.5).
    const Vector3 centre((0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y, 0.0f);
    return Bounds(centre, size);
}

} // namespace Engine
