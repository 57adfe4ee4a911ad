// The touch panel of the game screen: every press presses the play button, drags steer the creature.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/pointer_handlers.h"
#include "player/motion/movement_data.h"
#include "screens/level_start/play_button.h"

namespace Core::Player::Motion {

class DragCatcher final : public Engine::Behaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    /// Drag rate per pixel of sideways movement, before the clamp to [-1, 1].
    static constexpr float DragRatePerPixel = 0.1f;
    /// The drag rate loses this fraction of itself per second.
    static constexpr float DragRateDecay = 10.0f;

    void Construct(MovementData* movementData, Core::UI::LevelStart::PlayButton* playButton);

    /// Marks the steering as stopped.
    void Start() override;
    /// Lets the drag rate decay.
    void Update() override;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

private:
    static const Reflect::Registrar _registration;

    /// Steering gained per screen width dragged; at 1 a full-width drag moves the steering by half the track.
    float _sensitivity = 1.0f;
    Engine::Ref<MovementData> _movementData;
    Engine::Ref<Core::UI::LevelStart::PlayButton> _playButton;
};

} // namespace Core::Player::Motion
