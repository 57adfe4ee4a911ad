// The upgrade tutorial's hand: it swipes from its place to the damage button, or turned round, to the health button.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/vector3.h"
#include "platform/tween/handle.h"

class HandAnimation final : public Engine::Behaviour {
public:
    /// Over and over: from the hand's local origin to the damage button.
    void PlayAnimationUpgradePower();
    /// Over and over, turned by `_rotationAngleForHealth`: to the health button.
    void PlayAnimationUpgradeHealth();
    /// From the damage swipe to the health one.
    void SwitchAnimation();
    void KillAnimation();

    Engine::Transform* Hand() const { return _imageRectTransform.Get(); }

private:
    static const Reflect::Registrar _registration;

    void Swipe(std::size_t target);

    /// Local positions: [0] at the damage button, [1] at the health button.
    std::vector<Engine::Vector3> _targetPositions{{200, 0, 0}, {-200, 0, 0}};
    Engine::Ref<Engine::Transform> _imageRectTransform;
    /// Seconds per swipe.
    float _swipeHand = 1.0f;
    /// Degrees about the screen's normal.
    float _rotationAngleForHealth = -150.0f;
    Tween::Handle _tween;
};
