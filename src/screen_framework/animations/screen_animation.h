// Base of the screen animations: a screen listener that moves one property between open and closed values.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "screen_framework/animations/tweeners/screen_tweener.h"
#include "screen_framework/animations/tweeners/tween_data.h"
#include "screen_framework/screens/i_screen_listener.h"

namespace Corvane::UI::Animations {

/// `TInspectorValue` is what is authored, `TValue` what is animated. The tweener is made on the first
/// screen notification (normally the screen's close-on-start) and lives as long as the component; with
/// `_openToInitialState` the property's value at that moment is the open value.
template <class TInspectorValue, class TValue>
class ScreenAnimation : public Engine::Behaviour, public Screens::IScreenListener {
public:
    /// While its transition runs.
    bool ShouldBeAwaited() override { return Tweener().IsActive(); }
    void OnUpdate(Screens::GameScreen*, float deltaTime) override { Tweener().Update(deltaTime); }
    void OnOpened(Screens::GameScreen*) override { Tweener().Open(); }
    void OnClosed(Screens::GameScreen*) override { Tweener().Close(); }
    void OnClosedImmediately(Screens::GameScreen*) override { Tweener().CloseImmediately(); }

protected:
    ScreenAnimation() = default;

    /// A missing open state makes the tweener read the property's current value.
    virtual std::unique_ptr<Tweeners::ScreenTweener<TValue>> CreateTweener(std::optional<TInspectorValue> openState,
                                                                           TInspectorValue closedState) = 0;

    Tweeners::TweenData _openData;
    bool _openToInitialState = true;
    /// Used when `_openToInitialState` is off.
    TInspectorValue _openState{};
    Tweeners::TweenData _closeData;
    TInspectorValue _closedState{};

private:
    static const Reflect::Registrar _registration;

    Tweeners::ScreenTweener<TValue>& Tweener() {
        if (!_tweener) {
            std::optional<TInspectorValue> openState;
            if (!_openToInitialState)
                openState = _openState;
            _tweener = CreateTweener(openState, _closedState);
            _openData.CopyTo(_tweener->OpenData);
            _closeData.CopyTo(_tweener->CloseData);
        }
        return *_tweener;
    }

    std::unique_ptr<Tweeners::ScreenTweener<TValue>> _tweener;
};

} // namespace Corvane::UI::Animations
