// The root of a screen: its open/closed state, activation, drawing order, pointer blocking and listeners.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "screen_framework/screens/i_game_screen.h"
#include "screen_framework/screens/i_screen_listener.h"
#include "screen_framework/screens/raycasts/null_raycast_blocker.h"
#include "screen_framework/screens/raycasts/raycast_blocker.h"

namespace Corvane::UI::Screens {

/// At most one per scene object. Drives every listener below it down to, and including, the next nested
/// screen; as a listener of an enclosing screen it opens and closes with it.
class GameScreen final : public Engine::Behaviour, public IScreenListener, public IGameScreen {
public:
    /// Unset reads as closed.
    bool IsOpened() const override { return _isOpened.value_or(false); }
    void Open() override;
    ScreenEvent& Opened() override { return _opened; }
    /// The object stays active until no listener asks to be waited for.
    void Close() override;
    ScreenEvent& Closed() override { return _closed; }
    void CloseImmediately() override;
    ScreenEvent& ClosedImmediately() override { return _closedImmediately; }

    /// Whether its own object is active (its own flag, whatever the parents).
    bool ShouldBeAwaited() override;
    void OnUpdate(GameScreen* gameScreen, float deltaTime) override;
    void OnOpened(GameScreen* gameScreen) override;
    void OnClosed(GameScreen* gameScreen) override;
    void OnClosedImmediately(GameScreen* gameScreen) override;

    void Awake() override;
    /// The per-frame step, with the unscaled frame time.
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    Raycasts::IRaycastBlocker& RaycastBlocker();
    /// One collected listener; an engine-object listener is held by reference so one destroyed since is seen.
    struct Listener {
        IScreenListener* listener = nullptr;
        Engine::Ref<Engine::Object> object;

        IScreenListener* Get() const { return object ? listener : nullptr; }
    };

    /// Calls `call` with each listener still alive (its entry stays valid during the call). Listeners are collected
    /// once, on first need (listeners added under the screen later are not driven); a call may destroy listeners, this
    /// one included, or notify the screen again, so the walk goes by index and drops the dead only when no walk is
    /// running.
    template <class Call>
    void ForEachListener(Call call);
    void CollectListeners(Engine::SceneObject* obj);

    bool _closeOnStart = true;
    bool _blockRaycastsWhenClosed = true;
    ScreenEvent _opened;
    ScreenEvent _closed;
    ScreenEvent _closedImmediately;
    std::optional<bool> _isOpened;
    Engine::Ref<Raycasts::RaycastBlocker> _raycastBlocker;
    /// Stands in for the blocker when `_blockRaycastsWhenClosed` is off; replaced by a fresh one at each use.
    Raycasts::NullRaycastBlocker _nullRaycastBlocker;
    std::vector<Listener> _listeners;
    bool _listenersCollected = false;
    int _notifying = 0;
};

} // namespace Corvane::UI::Screens
