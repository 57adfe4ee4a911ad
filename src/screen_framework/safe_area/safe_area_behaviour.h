// Base of the components that fit UI into the screen's safe area: options, settings look-up and re-fitting.
#pragma once

#include <optional>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/math/rect.h"
#include "screen_framework/safe_area/safe_area_settings.h"

namespace Corvane::UIScalingToolkit {

/// Fits once on wake-up; again each frame when updating every frame or inside the scene editor. An area equal
/// to the last one applied is not applied again.
class SafeAreaBehaviour : public Engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    /// The scene editor calls it when the component is edited: the next fit applies anew.
    virtual void OnValidate();

protected:
    SafeAreaBehaviour() = default;

    /// Takes the component it works on from its own object.
    virtual void EnsureInitialized() = 0;
    /// `safeArea` in screen pixels.
    virtual void ApplySafeArea(Engine::Rect safeArea) = 0;
    virtual void InvalidateCache();

    void ResizeToSafeArea();
    /// The stored settings, else the first active ones of this object's whole hierarchy (then kept).
    bool TryGetSettings(SafeAreaSettings*& settings);

private:
    static const Reflect::Registrar _registration;

    bool EffectiveUpdateEveryFrame();
    bool EffectiveIgnoreBottom();

    bool _overrideSettings = false;
    bool _updateEveryFrame = false;
    bool _ignoreBottom = false;
    bool _ignoreTopPadding = false;
    bool _ignoreBottomPadding = false;
    std::optional<Engine::Rect> _lastSafeArea;
    Engine::Ref<SafeAreaSettings> _settings;
};

} // namespace Corvane::UIScalingToolkit
