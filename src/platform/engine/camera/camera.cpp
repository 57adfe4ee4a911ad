// Cameras and their point conversions.
#include "platform/engine/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/screen/screen.h"

namespace Engine {
namespace {

// Keeps the list of enabled cameras and converts points between screen, viewport and world space.
// Cameras join the list in EngineEnable and leave it in EngineDisable, and Main and AllCameras
// read from it. The conversions go through viewport space: PixelRect links it to the screen, while
// HalfExtents and the camera's transform link it to the world. The pointers are not owned.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Empties the list on a runtime reset, so no camera pointer from before the reset stays in it.
const int resetHook = Runtime::AddResetHook([] { Enabled().clear(); });

} // namespace

const Reflect::Registrar Camera::_registration = Reflect::Class<Camera>("Engine::Camera")
                                                     .Base<Component>()
                                                     .Field("_enabled", &Camera::_enabled)
                                                     .Field("_fieldOfView", &Camera::_fieldOfView)
                                                     .Field("_nearClipPlane", &Camera::_nearClipPlane)
                                                     .Field("_farClipPlane", &Camera::_farClipPlane)
                                                     .Field("_orthographic", &Camera::_orthographic)
                                                     .Field("_orthographicSize", &Camera::_orthographicSize)
                                                     .Field("_rect", &Camera::_rect)
                                                     .Field("_backgroundColor", &Camera::_backgroundColor)
                                                     .Field("_depth", &Camera::_depth);

Camera* Camera::Main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

void Camera::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    EnabledChanged();
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Enabled();
}

void Camera::EngineEnable() {
    (void)resetHook;
    // Appending may reallocate, so code looping over AllCameras must not enable or disable cameras
    // on the way.
    Enabled().push_back(this);
}

void Camera::EngineDisable() {
    std::erase(Enabled(), this);
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // On a 1920 by 1080 screen, the rect (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080).
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    // A viewport with no width or height yields 0 on that axis instead of a division by zero.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(screen.x - r.x, r.width), div(screen.y - r.y, r.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

void Camera::HalfExtents(float distance, float& halfWidth, float& halfHeight) const {
    // An orthographic view has the same size at every distance. In perspective it grows with
    // distance: 60 degrees at distance 10 gives tan(30°) * 10, about 5.77.
    halfHeight = _orthographic ? _orthographicSize : std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f) * distance;
    halfWidth = halfHeight * Aspect();
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float hw = 0.0f, hh = 0.0f;
    HalfExtents(viewport.z, hw, hh);
    // Maps 0..1 to -1..1 around the view's centre, so x = 0.75 lands at half of hw to the right.
    Vector3 local{(viewport.x * 2.0f - 1.0f) * hw, (viewport.y * 2.0f - 1.0f) * hh, viewport.z};
    const Transform* t = GetTransform();
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    // Undoes ViewportToWorldPoint in reverse order: position first, then rotation. Neither
    // direction applies the transform's scale.
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    float hw = 0.0f, hh = 0.0f;
    HalfExtents(local.z, hw, hh);
    // In perspective the extents are 0 at the camera's own depth, and the point is placed at the
    // centre. Behind the camera they turn negative, which mirrors x and y, so callers should check
    // that z is positive.
    auto half = [](float v, float extent) { return extent != 0.0f ? v / extent * 0.5f + 0.5f : 0.5f; };
    return {half(local.x, hw), half(local.y, hh), local.z};
}

} // namespace Engine
