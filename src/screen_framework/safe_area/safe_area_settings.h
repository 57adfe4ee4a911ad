// Options shared by the safe-area fitting components of one hierarchy: paddings, ignoring the bottom inset,
// re-checking every frame.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/canvas.h"

namespace Corvane::UIScalingToolkit {

class SafeAreaSettings final : public Engine::Behaviour {
public:
    enum class PaddingMode {
        /// Screen pixels.
        ScreenSpace = 0,
        /// Canvas units, times the canvas scale factor.
        CanvasSpace = 1,
    };

    bool UpdateEveryFrame() const { return _updateEveryFrame; }
    bool IgnoreBottom() const { return _ignoreBottom; }
    PaddingMode GetTopPaddingMode() const { return _topPaddingMode; }
    void SetTopPaddingMode(PaddingMode mode) { _topPaddingMode = mode; }
    PaddingMode GetBottomPaddingMode() const { return _bottomPaddingMode; }
    void SetBottomPaddingMode(PaddingMode mode) { _bottomPaddingMode = mode; }
    /// Pixels. Throws ArgumentOutOfRangeException ("paddingMode") for a mode outside the enumeration.
    float TopPaddingInScreenSpace();
    float BottomPaddingInScreenSpace();
    /// In the unit of the padding's mode.
    void SetTopPadding(float topPadding) { _topPadding = topPadding; }
    void SetBottomPadding(float bottomPadding) { _bottomPadding = bottomPadding; }

private:
    static const Reflect::Registrar _registration;

    float ToScreenSpace(PaddingMode paddingMode, float padding);
    /// `_canvas`, else the first active canvas of this object's whole hierarchy (then kept); 1 without one.
    float CanvasScaleFactor();

    bool _updateEveryFrame = false;
    bool _ignoreBottom = false;
    PaddingMode _topPaddingMode = PaddingMode::CanvasSpace;
    float _topPadding = 0.0f;
    PaddingMode _bottomPaddingMode = PaddingMode::CanvasSpace;
    float _bottomPadding = 0.0f;
    Engine::Ref<Engine::Canvas> _canvas;
};

} // namespace Corvane::UIScalingToolkit
