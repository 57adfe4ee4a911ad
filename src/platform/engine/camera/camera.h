// A camera: projection, viewport and background, and conversions between screen, viewport and world points.
#pragma once

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

/// Screen points are pixels from the bottom-left; viewport points are 0..1 across the camera's viewport
/// rectangle; the z of a screen or viewport point is the distance in front of the camera in world units.
class Camera : public Component {
public:
    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    /// Vertical, in degrees.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    bool GetOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the view's height in world units, when orthographic.
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Fractions of the screen, (0, 0, 1, 1) for the whole of it.
    Rect GetViewportRect() const { return _rect; }
    void SetViewportRect(Rect rect) { _rect = rect; }
    Color GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    int GetDepth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    /// Width over height of the viewport in pixels; 1 for an empty viewport.
    float Aspect() const;

    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

protected:
    bool EngineEnabled() const override { return _enabled; }
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    /// Half the view's width and height at a distance in front of the camera.
    void HalfExtents(float distance, float& halfWidth, float& halfHeight) const;

    bool _enabled = true;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    Rect _rect{0, 0, 1, 1};
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int _depth = 0;
};

} // namespace Engine
