// A time-driven interpolator of one property between its open and closed values.
#pragma once

namespace Corvane::UI::Animations::Tweeners {

class IScreenTweener {
public:
    virtual ~IScreenTweener() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void CloseImmediately() = 0;
    /// `deltaTime` in seconds (the screen's unscaled frame time).
    virtual void Update(float deltaTime) = 0;
};

} // namespace Corvane::UI::Animations::Tweeners
