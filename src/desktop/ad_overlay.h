// The placeholder rewarded ad of the desktop game: a full-window card with a countdown, a close button that gives the
// reward once the countdown is over, a skip button and a button that makes the ad fail.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Desktop {

class AdOverlay {
public:
    enum class Choice { Reward, Skip, Fail };

    /// Puts the ad on screen for `seconds` of countdown; `now` in seconds of a steady clock.
    void Show(std::string adUnitId, float seconds, double now);
    bool Active() const { return _active; }
    const std::string& AdUnitId() const { return _adUnitId; }
    /// Whole seconds left of the countdown (0 once the reward can be taken).
    int SecondsLeft(double now) const;

    /// The pointer in screen pixels (bottom-left origin); a button is clicked by a press and a release on it.
    void OnPointer(bool pressed, Engine::Vector2 at, double now);
    /// The person's choice once they made one; the overlay is gone from then on.
    std::optional<Choice> TakeChoice();

    /// Where things are on a screen of the given size (pixels, bottom-left origin).
    struct Layout {
        Engine::Rect card, title, countdown, close, skip, fail;
        float unit; // pixels of one unit of the phone's 1080-wide layout
    };
    static Layout LayoutFor(int width, int height);
    /// Lays the overlay out for the screen's size; the driver calls it whenever the size may have changed.
    void SetScreen(int width, int height) { _layout = LayoutFor(width, height); }
    const Layout& CurrentLayout() const { return _layout; }

private:
    bool _active = false;
    std::string _adUnitId;
    double _endsAt = 0.0;
    bool _pressed = false;
    Engine::Vector2 _pressAt;
    std::optional<Choice> _choice;
    Layout _layout = LayoutFor(540, 960);
};

} // namespace Desktop
