// Decides a canvas's scale factor: a constant one, or one that follows the screen size against a reference.
#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {

class CanvasScaler : public UIBehaviour {
public:
    CanvasScaler();
    ~CanvasScaler() override;

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode GetUiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { Change(_uiScaleMode, mode); }
    /// Used with `ConstantPixelSize`.
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { Change(_scaleFactor, factor); }
    /// Pixels of the screen the layout was made for; used with `ScaleWithScreenSize`.
    Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { Change(_referenceResolution, resolution); }
    /// 0 follows the width, 1 the height; between them the scales are blended logarithmically.
    float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { Change(_matchWidthOrHeight, match); }

    /// The factor for the current screen size; 1 for a degenerate screen or reference.
    float ComputeScaleFactor() const;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    /// Every change of the factor lays the rects out again.
    template <class T>
    void Change(T& field, T value) {
        field = value;
        Changed();
    }
    static void Changed();

    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _matchWidthOrHeight = 0.0f;
};

} // namespace Engine
