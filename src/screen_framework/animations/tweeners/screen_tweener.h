// The transitions of a screen tweener: load a target, wait out the delay, ease towards it, stop.
#pragma once

#include "platform/engine/math/mathf.h"
#include "screen_framework/animations/tweeners/i_screen_tweener.h"
#include "screen_framework/animations/tweeners/tween_state_data.h"
#include "screen_framework/easing/ease_extensions.h"

namespace Corvane::UI::Animations::Tweeners {

/// A transition started while another runs continues from wherever the property is.
template <class T>
class ScreenTweener : public IScreenTweener {
public:
    /// Timing defaults until the owner copies its own in; the states stay.
    TweenStateData<T> OpenData;
    TweenStateData<T> CloseData;

    /// A transition is running.
    bool IsActive() const { return _isActive; }

    void Open() override { Start(OpenData); }
    void Close() override { Start(CloseData); }
    void CloseImmediately() override {
        _isActive = false;
        SetCurrentState(CloseData.State);
    }
    void Update(float deltaTime) override {
        if (!_isActive)
            return;
        _currentTime += deltaTime;
        ApplyState();
        if (_currentTime >= _currentDelay + _currentDuration)
            _isActive = false;
    }

protected:
    ScreenTweener(T openState, T closedState) : OpenData(openState), CloseData(closedState) {}

    /// The animated property.
    virtual T GetCurrentState() const = 0;
    virtual void SetCurrentState(T value) = 0;
    /// `t` is the eased progress; it may leave [0, 1] for overshooting eases.
    virtual T InterpolateValuesUnclamped(T value1, T value2, float t) const = 0;

private:
    void Start(const TweenStateData<T>& data) {
        _isActive = true;
        _currentTime = 0.0f;
        _currentDelay = data.Delay;
        _currentDuration = data.Duration;
        _currentEase = data.Ease;
        _currentOvershoot = data.Overshoot;
        _toState = data.State;
        _fromState = GetCurrentState();
    }
    void ApplyState() {
        if (_currentTime < _currentDelay)
            return;
        const float progress =
            _currentDuration == 0.0f ? 1.0f : Engine::Mathf::Clamp01((_currentTime - _currentDelay) / _currentDuration);
        const float eased = Easing::EaseExtensions::GetValue(_currentEase, progress, _currentOvershoot);
        SetCurrentState(InterpolateValuesUnclamped(_fromState, _toState, eased));
    }

    bool _isActive = false;
    T _fromState{};
    T _toState{};
    float _currentDelay = 0.0f;
    float _currentTime = 0.0f;
    float _currentDuration = 0.0f;
    float _currentOvershoot = 0.0f;
    Easing::Ease _currentEase = Easing::Ease::Linear;
};

} // namespace Corvane::UI::Animations::Tweeners
