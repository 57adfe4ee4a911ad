// UI images and their fill.
#include "platform/engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/ui/rect_transform.h"

namespace Engine {

// Works out which parts of an image's rectangle are drawn and what each shows of the sprite.
// Slices() cuts a sliced image into up to nine pieces, FilledRect() shortens the rectangle for
// straight fills, and IsFilledAt() answers for single points, which is how a radial fill is
// described. All three derive their answer from the current fields and rectangle on each call and
// keep nothing.
const Reflect::Registrar Image::_registration =
    Reflect::Class<Image>("Engine::Image")
        .Base<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_type", &Image::_type)
        .Field("_fillMethod", &Image::_fillMethod)
        .Field("_fillOrigin", &Image::_fillOrigin)
        .Field("_fillAmount", &Image::_fillAmount)
        .Field("_fillClockwise", &Image::_fillClockwise)
        .Field("_fillCenter", &Image::_fillCenter)
        .Field("_pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier);

namespace {
const Reflect::Registrar typeRegistration = Reflect::Class<Image::Type>("Engine::Image::Type")
                                                .Value("Simple", Image::Type::Simple)
                                                .Value("Sliced", Image::Type::Sliced)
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

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // A rejected value leaves the previous multiplier in place.
    if (multiplier > 0.0f)
        _pixelsPerUnitMultiplier = multiplier;
}

int Image::Slices(std::array<Slice, 9>& out) const {
    RectTransform* rt = GetRectTransform();
    const Rect r = rt ? rt->GetRect() : Rect();
    const Sprite* sprite = _sprite.Get();
    const Rect part = sprite ? sprite->GetTextureRect() : Rect();
    // Also keeps an empty texture rect away from the divisions by its width and height below.
    if (_type != Type::Sliced || !sprite || part.width <= 0.0f || part.height <= 0.0f) {
        out[0] = {r, Rect(0.0f, 0.0f, 1.0f, 1.0f)};
        return 1;
    }
    // Data files write the fields behind the setters: bad values are read as their nearest sound ones.
    const float multiplier = _pixelsPerUnitMultiplier > 0.0f ? _pixelsPerUnitMultiplier : 1.0f;
    // A sprite of 200 pixels per unit at a multiplier of 1 gives 0.5, so a 20-pixel border becomes
    // 10 units wide.
    const float unitsPerPixel = ReferencePixelsPerUnit / sprite->GetPixelsPerUnit() / multiplier;
    const Vector4 b = sprite->GetBorder();
    // The second edge of each pair gets only what the first leaves: borders of 20 and 20 on a part
    // 30 wide become 20 and 10, so the texture cuts never cross.
    const auto edge = [](float pixels, float limit) { return std::clamp(pixels, 0.0f, limit); };
    // Texture pixels of each edge, no more than the sprite has.
    const float left = edge(b.x, part.width), right = edge(b.z, part.width - edge(b.x, part.width));
    const float bottom = edge(b.y, part.height), top = edge(b.w, part.height - edge(b.y, part.height));
    // Shrinks two facing edges by the same factor when they don't fit: 30 and 10 in a room of 20
    // become 15 and 5. A negative room counts as 0.
    const auto fit = [](float first, float second, float room) {
        const float total = first + second;
        const float scale = total > room && total > 0.0f ? std::max(room, 0.0f) / total : 1.0f;
        return std::pair{first * scale, second * scale};
    };
    const auto [l, rr] = fit(left * unitsPerPixel, right * unitsPerPixel, r.width);
    const auto [bo, t] = fit(bottom * unitsPerPixel, top * unitsPerPixel, r.height);
    const float xs[] = {r.XMin(), r.XMin() + l, r.XMax() - rr, r.XMax()};
    const float ys[] = {r.YMin(), r.YMin() + bo, r.YMax() - t, r.YMax()};
    // These cuts use the unshrunk borders, so an edge squeezed on screen still shows its whole
    // strip of the texture.
    const float us[] = {0.0f, left / part.width, 1.0f - right / part.width, 1.0f};
    const float vs[] = {0.0f, bottom / part.height, 1.0f - top / part.height, 1.0f};
    int count = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A border of 0 leaves two equal cuts and so no piece. Only the first `count` entries
            // of `out` are written.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j] || (i == 1 && j == 1 && !_fillCenter))
                continue;
            out[count++] = {Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                            Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1])};
        }
    return count;
}

Rect Image::FilledRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect();
    if (_type != Type::Filled || _fillMethod == FillMethod::Radial360)
        return r;
    // Only Origin1 fills from the far side; the other origins all fill from the left or the
    // bottom.
    const bool fromMax = _fillOrigin == FillOrigin::Origin1;
    if (_fillMethod == FillMethod::Horizontal) {
        // At a width of 200 and an amount of 0.25 the strip is 50 wide, and from Origin1 it starts
        // 150 in.
        float w = r.width * _fillAmount;
        return {fromMax ? r.XMax() - w : r.x, r.y, w, r.height};
    }
    float h = r.height * _fillAmount;
    return {r.x, fromMax ? r.YMax() - h : r.y, r.width, h};
}

bool Image::IsFilledAt(Vector2 n) const {
    if (_type != Type::Filled || _fillAmount >= 1.0f)
        return true;
    // Without this exit an empty fill would still draw its starting edge, where the comparisons
    // below become 0 <= 0.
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
    // Indexed by the origin: bottom, right, top, left. The mask below keeps a value outside the
    // enum within the table.
    static constexpr Vector2 Start[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 s = Start[origin & 3];
    // Angles are taken in the 0..1 square, so on a wide rectangle the corners still lie an eighth
    // of a turn from the nearest side centres.
    const Vector2 d = n - Vector2(0.5f, 0.5f);
    // Counter-clockwise angle from the start direction, y up.
    float angle = std::atan2(s.x * d.y - s.y * d.x, Vector2::Dot(s, d));
    // From the bottom, the middle of the left side lies at -90 degrees; clockwise turns that into
    // 90, a quarter turn, which an amount of 0.3 covers. The right side's middle comes to 270 and
    // stays empty.
    if (_fillClockwise)
        angle = -angle;
    constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
    // atan2 gives -pi to pi; the negative half is moved up so the angle grows steadily from 0 to a
    // full turn.
    if (angle < 0.0f)
        angle += Turn;
    return angle / Turn <= _fillAmount;
}

} // namespace Engine
