// The drag input.
#include "screens/drag/drag_catcher.h"

#include "platform/engine/camera/camera.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace Core::Player::Motion {

// Turns pointer input into values in the movement data it is given. A press goes to the play
// button; a drag clears the stopped flag, adds to the sideways delta and sets a drag rate; the end
// of the drag sets the flag again and zeroes the rate. Update fades the rate between drag events.
// Construct supplies both objects, and without them the handlers do nothing.
const Reflect::Registrar DragCatcher::_registration = Reflect::Class<DragCatcher>("Core::Player::Motion::DragCatcher")
                                                          .Base<Engine::Behaviour>()
                                                          .Base<Engine::IPointerDownHandler>()
                                                          .Base<Engine::IDragHandler>()
                                                          .Base<Engine::IEndDragHandler>()
                                                          .Method("Construct", &DragCatcher::Construct)
                                                          .Field("_sensitivity", &DragCatcher::_sensitivity);

void DragCatcher::Construct(MovementData* movementData, Core::UI::LevelStart::PlayButton* playButton) {
    _movementData = movementData;
    _playButton = playButton;
}

// Begins stopped; the first drag lifts this.
void DragCatcher::Start() {
    if (_movementData)
        _movementData->IsStopped = true;
}

// Without this fade the rate would keep the value of the last drag event while the pointer is held
// still. Each step removes a share of what is left: with a factor of 0.25, a rate of 0.8 falls to
// 0.6.
void DragCatcher::Update() {
    if (_movementData)
        _movementData->deltaDrag =
            Engine::Mathf::Lerp(_movementData->deltaDrag, 0.0f, Engine::Time::DeltaTime() * DragRateDecay);
}

void DragCatcher::OnPointerDown(const Engine::PointerEventData&) {
    // The press decides by itself what it means in the current state: the first one starts the level.
    if (_playButton)
        _playButton->OnClick();
}

void DragCatcher::OnDrag(const Engine::PointerEventData& eventData) {
    if (!_movementData)
        return;
    // Cleared before the camera check, so a drag lifts the stop even when there is no main camera.
    _movementData->IsStopped = false;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    // Viewport coordinates make the shift a share of the view's width, whatever the resolution:
    // 108 pixels on a camera filling a 1080-pixel-wide screen give 0.1 before the sensitivity.
    const float x = camera->ScreenToViewportPoint({eventData.delta.x, eventData.delta.y, 0.0f}).x * _sensitivity;
    _movementData->SetSidewaysDelta(_movementData->SidewaysDelta() + x);
    // Each event overwrites the rate, while the sideways delta above adds up. The rate comes from
    // raw pixels, and the clamp keeps a fast swipe within -1 to 1.
    _movementData->deltaDrag = Engine::Mathf::Clamp(eventData.delta.x * DragRatePerPixel, -1.0f, 1.0f);
}

void DragCatcher::OnEndDrag(const Engine::PointerEventData&) {
    if (!_movementData)
        return;
    _movementData->IsStopped = true;
    // Zeroed at once, so no fading remainder outlasts the drag.
    _movementData->deltaDrag = 0.0f;
}

} // namespace Core::Player::Motion
