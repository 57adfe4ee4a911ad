// Safe-area settings: paddings converted to screen pixels.
#include "screen_framework/safe_area/safe_area_settings.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "screen_framework/easing/argument_out_of_range_exception.h"

namespace Corvane::UIScalingToolkit {

// Holds the padding options and converts a padding to screen pixels on request. Both padding
// getters go through one conversion, which returns the value as it is or multiplies it by the
// scale factor of a canvas. That canvas is the assigned one, or is searched for by the first
// conversion that needs it.
const Reflect::Registrar SafeAreaSettings::_registration =
    Reflect::Class<SafeAreaSettings>("Corvane::UIScalingToolkit::SafeAreaSettings")
        .Base<Engine::Behaviour>()
        .Field("_updateEveryFrame", &SafeAreaSettings::_updateEveryFrame)
        .Field("_ignoreBottom", &SafeAreaSettings::_ignoreBottom)
        .Field("_topPaddingMode", &SafeAreaSettings::_topPaddingMode)
        .Field("_topPadding", &SafeAreaSettings::_topPadding)
        .Field("_bottomPaddingMode", &SafeAreaSettings::_bottomPaddingMode)
        .Field("_bottomPadding", &SafeAreaSettings::_bottomPadding)
        .Field("_canvas", &SafeAreaSettings::_canvas);

namespace {
const Reflect::Registrar paddingModeRegistration =
    Reflect::Class<SafeAreaSettings::PaddingMode>("Corvane::UIScalingToolkit::SafeAreaSettings::PaddingMode")
        .Value("ScreenSpace", SafeAreaSettings::PaddingMode::ScreenSpace)
        .Value("CanvasSpace", SafeAreaSettings::PaddingMode::CanvasSpace);
} // namespace

float SafeAreaSettings::TopPaddingInScreenSpace() {
    return ToScreenSpace(_topPaddingMode, _topPadding);
}

float SafeAreaSettings::BottomPaddingInScreenSpace() {
    return ToScreenSpace(_bottomPaddingMode, _bottomPadding);
}

float SafeAreaSettings::ToScreenSpace(PaddingMode paddingMode, float padding) {
    switch (paddingMode) {
    case PaddingMode::ScreenSpace:
        return padding;
    case PaddingMode::CanvasSpace:
        // With a scale factor of 2, a padding of 30 canvas units becomes 60 pixels.
        return padding * CanvasScaleFactor();
    }
    // Reached only when the stored number matches neither enumerator, since both cases return.
    throw Easing::ArgumentOutOfRangeException("paddingMode", static_cast<int>(paddingMode),
                                              "Specified argument was out of the range of valid values.");
}

float SafeAreaSettings::CanvasScaleFactor() {
    // Starting from the root also finds a canvas above or beside this object. A search that finds
    // nothing is repeated at the next call, so a canvas that appears later is still picked up.
    if (!_canvas)
        _canvas.Reset(GetTransform()->Root()->GetSceneObject()->GetComponentInChildren<Engine::Canvas>(false));
    const Engine::Canvas* canvas = _canvas.Get();
    // The factor is read anew at each call, so a change of the canvas scale shows in the next
    // conversion.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

} // namespace Corvane::UIScalingToolkit
