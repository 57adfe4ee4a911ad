// What a screen drives in its subtree: per-frame updates and its open and close notifications.
#pragma once

namespace Corvane::UI::Screens {

class GameScreen;

class IScreenListener {
public:
    virtual ~IScreenListener() = default;

    /// True while the listener still needs the screen's object to stay active.
    virtual bool ShouldBeAwaited() = 0;
    /// Once per frame of the screen; `deltaTime` is unscaled seconds.
    virtual void OnUpdate(GameScreen* gameScreen, float deltaTime) = 0;
    virtual void OnOpened(GameScreen* gameScreen) = 0;
    virtual void OnClosed(GameScreen* gameScreen) = 0;
    virtual void OnClosedImmediately(GameScreen* gameScreen) = 0;
};

} // namespace Corvane::UI::Screens
