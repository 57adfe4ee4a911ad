// A UI image: a sprite drawn in its rectangle, whole, nine-sliced or filled part-way.
#pragma once

#include <array>

#include "platform/engine/core/object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    enum class FillOrigin { Origin0, Origin1, Origin2, Origin3 };

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite.Reset(sprite); }
    Type GetImageType() const { return _type; }
    void SetImageType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    /// 0..1, clamped.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { _fillCenter = fill; }
    /// Scales a sliced image's edges down (above 1) or up (below 1); values of 0 or less are ignored.
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    /// Sprite pixels per canvas unit at a multiplier of 1: a 100-pixel-per-unit sprite's pixel is a canvas unit.
    static constexpr float ReferencePixelsPerUnit = 100.0f;

    /// A piece of a sliced image: where it lies (own units, as `GetRect`) and the part of the sprite's rect it shows
    /// (fractions of the rect, (0, 0) bottom-left).
    struct Slice {
        Rect rect;
        Rect uv;
    };
    /// What a sliced image draws: corners unstretched, edges stretched along their side, the centre both ways (left
    /// out when the centre is not filled); edges wider than the rectangle shrink in proportion; pieces without area
    /// are left out. Any other image, or one without a sprite, is its whole rectangle once. Returns the count.
    int Slices(std::array<Slice, 9>& out) const;

    /// The part of the rectangle drawn (own units): the filled part for horizontal and vertical fills,
    /// the whole rectangle otherwise.
    Rect FilledRect() const;
    /// Whether a point of the rectangle (0..1 each way, (0, 0) bottom-left) is drawn.
    bool IsFilledAt(Vector2 normalized) const;

private:
    static const Reflect::Registrar _registration;

    Ref<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Origin0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace Engine
