// UI images and their fill.
#include "platform/engine/ui/image.h"

#include <cmath>
#include <numbers>

#include "platform/engine/ui/rect_transform.h"

namespace Engine {

const Reflect::Registrar Image::_registration = Reflect::Class<Image>("Engine::Image")
                                                    .Base<Graphic>()
                                                    .Field("_sprite", &Image::_sprite)
                                                    .Field("_type", &Image::_type)
                                                    .Field("_fillMethod", &Image::_fillMethod)
                                                    .Field("_fillOrigin", &Image::_fillOrigin)
                                                    .Field("_fillAmount", &Image::_fillAmount)
                                                    .Field("_fillClockwise", &Image::_fillClockwise);

namespace {
const Reflect::Registrar typeRegistration = Reflect::Class<Image::Type>("Engine::Image::Type")
                                                .Value("Simple", Image::Type::Simple)
                                                .Value("Filled", Image::Type::Filled);
const Reflect::Registrar fillMethodRegistration = Reflect::Class<Image::FillMethod>("Engine::Image::FillMethod")
                                                      .Value("Horizontal", Image::FillMethod::Horizontal)
                                                      .Value("Vertical", Image::FillMethod::Vertical)
                                                      .Value("Radial360", Image::FillMethod::Radial360);
const Reflect::Registrar fillOriginRegistration = Reflect::Class<Image::FillOrigin>("Engine::Image::FillOrigin")
                                                      .Value("Origin0", Image::FillOrigin::Origin0)
                                                      .Value("Origin1", Image::FillOrigin::Origin1)
                                                      .Value("Origin2", Image::FillOrigin::Origin2)
                                                      .Value("Origin3", Image::FillOrigin::Origin3);
} // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

Rect Image::FilledRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect();
    if (_type != Type::Filled || _fillMethod == FillMethod::Radial360)
        return r;
    const bool fromMax = _fillOrigin == FillOrigin::Origin1;
    if (_fillMethod == FillMethod::Horizontal) {
        float w = r.width * _fillAmount;
        return {fromMax ? r.XMax() - w : r.x, r.y, w, r.height};
    }
    float h = r.height * _fillAmount;
    return {r.x, fromMax ? r.YMax() - h : r.y, r.width, h};
}

bool Image::IsFilledAt(Vector2 n) const {
    if (_type != Type::Filled || _fillAmount >= 1.0f)
        return true;
    if (_fillAmount <= 0.0f)
        return false;
    const int origin = static_cast<int>(_fillOrigin);
    switch (_fillMethod) {
    case FillMethod::Horizontal:
        return (origin == 1 ? 1.0f - n.x : n.x) <= _fillAmount;
    case FillMethod::Vertical:
        return (origin == 1 ? 1.0f - n.y : n.y) <= _fillAmount;
    case FillMethod::Radial360:
        break;
    }
    static constexpr Vector2 Start[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 s = Start[origin & 3];
    const Vector2 d = n - Vector2(0.5f, 0.5f);
    // Counter-clockwise angle from the start direction, y up.
    float angle = std::atan2(s.x * d.y - s.y * d.x, Vector2::Dot(s, d));
    if (_fillClockwise)
        angle = -angle;
    constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
    if (angle < 0.0f)
        angle += Turn;
    return angle / Turn <= _fillAmount;
}

} // namespace Engine
