// A sprite asset: a region of a texture, with the pivot it is placed by, that images and sprite renderers draw.
#pragma once

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/rendering/texture2d.h"
#include "platform/engine/resources/data_asset.h"

namespace Engine {

class Sprite : public DataAsset {
public:
    /// A new sprite asset; `rect` in texture pixels, `pivot` in fractions of the rect.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    /// Null when none is set or it was destroyed.
    Texture2D* GetTexture() const { return _texture.Get(); }
    void SetTexture(Texture2D* texture) { _texture = texture; }
    /// Texture pixels, origin bottom-left; the whole texture while the rect set is empty.
    Rect GetTextureRect() const;
    void SetTextureRect(Rect rect) { _rect = rect; }
    /// Fractions of the rect, (0, 0) bottom-left, (0.5, 0.5) the centre.
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    /// Values of 0 or less are ignored.
    void SetPixelsPerUnit(float pixelsPerUnit);
    /// The edges a sliced image keeps unstretched, in texture pixels in from each side of the rect: x left,
    /// y bottom, z right, w top.
    Vector4 GetBorder() const { return _border; }
    /// Negative edges count as 0.
    void SetBorder(Vector4 border);
    /// In world units around the pivot, flat in z.
    Bounds GetBounds() const;

private:
    static const Reflect::Registrar _registration;

    Ref<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
};

} // namespace Engine
