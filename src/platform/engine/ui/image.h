// A UI image: a sprite drawn in its rectangle, whole or filled part-way.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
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
};

} // namespace Engine
