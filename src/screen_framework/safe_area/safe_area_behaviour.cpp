// Effective safe-area options, the settings look-up and the fitting lifecycle.
#include "screen_framework/safe_area/safe_area_behaviour.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "screen_framework/safe_area/editor_mode.h"
#include "screen_framework/safe_area/safe_area_utils.h"

namespace Corvane::UIScalingToolkit {

// Drives the fitting of UI to the safe area and leaves the actual layout to subclasses. Waking up
// prepares the subclass's component and fits once; later frames fit again only if the options or
// the editor ask for it. Each fit combines the component's own flags with the shared settings,
// computes the adjusted area and passes it to ApplySafeArea if it differs from the last one.
const Reflect::Registrar SafeAreaBehaviour::_registration =
    Reflect::Class<SafeAreaBehaviour>("Corvane::UIScalingToolkit::SafeAreaBehaviour")
        .Base<Engine::Behaviour>()
        .Field("_overrideSettings", &SafeAreaBehaviour::_overrideSettings)
        .Field("_updateEveryFrame", &SafeAreaBehaviour::_updateEveryFrame)
        .Field("_ignoreBottom", &SafeAreaBehaviour::_ignoreBottom)
        .Field("_ignoreTopPadding", &SafeAreaBehaviour::_ignoreTopPadding)
        .Field("_ignoreBottomPadding", &SafeAreaBehaviour::_ignoreBottomPadding);

void SafeAreaBehaviour::Awake() {
    // Clearing the last area first guarantees that the fit below reaches ApplySafeArea.
    InvalidateCache();
    EnsureInitialized();
    ResizeToSafeArea();
}

void SafeAreaBehaviour::Update() {
    if (EffectiveUpdateEveryFrame() || EditorMode::IsRunningInEditor())
        ResizeToSafeArea();
}

void SafeAreaBehaviour::OnValidate() {
    InvalidateCache();
}

void SafeAreaBehaviour::InvalidateCache() {
    _lastSafeArea.reset();
}

void SafeAreaBehaviour::ResizeToSafeArea() {
    SafeAreaSettings* settings = nullptr;
    const bool hasSettings = TryGetSettings(settings);
    // Padding comes from the shared settings even when _overrideSettings is set; without settings
    // it is 0, and the short-circuit keeps the null pointer from being dereferenced.
    const float topPadding = _ignoreTopPadding || !hasSettings ? 0.0f : settings->TopPaddingInScreenSpace();
    const float bottomPadding = _ignoreBottomPadding || !hasSettings ? 0.0f : settings->BottomPaddingInScreenSpace();
    const Engine::Rect area =
        SafeAreaUtils::CalculateAdjustedSafeArea(EffectiveIgnoreBottom(), topPadding, bottomPadding);
    // Skips repeated layout work when fitting runs every frame on an unchanged screen.
    if (_lastSafeArea && *_lastSafeArea == area)
        return;
    ApplySafeArea(area);
    _lastSafeArea = area;
}

bool SafeAreaBehaviour::TryGetSettings(SafeAreaSettings*& settings) {
    // The search starts at the hierarchy's root, so its result is kept; while none is found, each
    // call searches again.
    if (!_settings)
        _settings.Reset(GetTransform()->Root()->GetSceneObject()->GetComponentInChildren<SafeAreaSettings>(false));
    settings = _settings.Get();
    return settings != nullptr;
}

bool SafeAreaBehaviour::EffectiveUpdateEveryFrame() {
    // An override replaces the shared value entirely, so a false flag here wins over a true one in
    // the settings.
    if (_overrideSettings)
        return _updateEveryFrame;
    SafeAreaSettings* settings = nullptr;
    return TryGetSettings(settings) && settings->UpdateEveryFrame();
}

bool SafeAreaBehaviour::EffectiveIgnoreBottom() {
    if (_overrideSettings)
        return _ignoreBottom;
    SafeAreaSettings* settings = nullptr;
    return TryGetSettings(settings) && settings->IgnoreBottom();
}

} // namespace Corvane::UIScalingToolkit
