// The placeholder rewarded ad.
#include "desktop/ad_overlay.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

// Runs the ad on a clock passed in by the caller: Show fixes the end time and clears any earlier
// press and choice, OnPointer turns clicks into a choice, and TakeChoice hands that choice out
// once. A negative or non-finite duration counts as 0, so the reward is open at once.
void AdOverlay::Show(std::string adUnitId, float seconds, double now) {
    _active = true;
    _adUnitId = std::move(adUnitId);
    _endsAt = now + std::max(0.0f, std::isfinite(seconds) ? seconds : 0.0f);
    _pressed = false;
    _choice.reset();
}

int AdOverlay::SecondsLeft(double now) const {
    // Rounds up, so 0.2 s left still reads 1 and 0 appears only when the time is really over.
    return std::max(0, static_cast<int>(std::ceil(_endsAt - now)));
}

AdOverlay::Layout AdOverlay::LayoutFor(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The phone's portrait layout, scaled to fit the screen's height and kept narrower than its width.
    const float unit = std::max(0.05f, std::min(w / 1000.0f, h / 1920.0f));
    Layout l;
    l.unit = unit;
    // On 540 by 960 the unit is 0.5, so the card is 450 by 550 at (45, 205).
    const float cardW = std::min(w - 40.0f * unit, 900.0f * unit), cardH = 1100.0f * unit;
    l.card = Engine::Rect((w - cardW) * 0.5f, (h - cardH) * 0.5f, cardW, cardH);
    l.title = Engine::Rect(l.card.x, l.card.YMax() - 260.0f * unit, cardW, 200.0f * unit);
    l.countdown = Engine::Rect(l.card.x, l.card.y + cardH * 0.45f, cardW, 200.0f * unit);
    l.close = Engine::Rect(l.card.x + 80.0f * unit, l.card.y + 120.0f * unit, cardW - 160.0f * unit, 160.0f * unit);
    l.skip = Engine::Rect(w - 260.0f * unit, h - 140.0f * unit, 220.0f * unit, 96.0f * unit);
    l.fail = Engine::Rect(40.0f * unit, h - 140.0f * unit, 300.0f * unit, 96.0f * unit);
    return l;
}

void AdOverlay::OnPointer(bool pressed, Engine::Vector2 at, double now) {
    if (!_active)
        return;
    if (pressed && !_pressed)
        _pressAt = at;
    const bool released = !pressed && _pressed;
    _pressed = pressed;
    if (!released)
        return;
    // Both ends of the click must lie on the button, so sliding off before release cancels it.
    const auto on = [&](const Engine::Rect& r) { return r.Contains(_pressAt) && r.Contains(at); };
    if (on(_layout.skip))
        _choice = Choice::Skip;
    else if (on(_layout.fail))
        _choice = Choice::Fail;
    else if (on(_layout.close) && SecondsLeft(now) == 0)
        _choice = Choice::Reward;
    // A close click during the countdown makes no choice, so the ad stays up.
    if (_choice)
        _active = false;
}

std::optional<AdOverlay::Choice> AdOverlay::TakeChoice() {
    std::optional<Choice> choice = _choice;
    _choice.reset();
    return choice;
}

} // namespace Desktop
