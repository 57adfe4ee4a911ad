// The one place where the creature's trigger contacts become game events: it looks up the track-object
// components on whatever enters the creature's trigger volume and calls them.
#pragma once

#include "feedback/vfx_fall_into_the_water.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/routine.h"
#include "player/evolution/player_evolution.h"
#include "player/immortality/i_player_immortality.h"
#include "player/motion/player_motion_controller.h"
#include "track/elements/pickable_element.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Core::Player::Collisions {

class PlayerCollider final : public Engine::Behaviour, public IPlayerImmortality {
public:
    /// Seconds of invulnerability after a continue.
    static constexpr float ImmortalTime = 1.0f;

    void Construct(Motion::PlayerMotionController* playerMotionController, Evolution::PlayerEvolution* playerEvolution,
                   Feedback::VFXFallIntoTheWater* vfxFallIntoTheWater);

    /// Every step runs on each contact, in a fixed order, so one object may trigger several of them.
    void OnTriggerEnter(Engine::Collider* other) override;

    void StartBecomeImmortalRoutine() override;
    bool IsImmortal() const override { return _isImmortal; }

    /// Raised on every pick of the element named "Light", with the number of such picks in this level so far
    /// (1 on the first); a gate's element counts once per copy.
    Engine::Event<int> PickUpLight;
    int PickUpLightCount() const { return _countLightElement; }

private:
    static const Reflect::Registrar _registration;

    Engine::Routine BecomeImmortalRoutine();
    /// A gate counts its element `NumberMultiplication` times; dynamite and bullets take their damage.
    void PickUp(TrackObjects::PickableElement& element, Engine::SceneObject* object,
                Evolution::PlayerEvolution* evolution);
    /// Hands one picked element to the evolution and counts it when it is light.
    void Take(Evolution::BasicElement* picked, Evolution::PlayerEvolution* evolution);

    bool _isImmortal = false;
    // The collider is part of the level's player, so the count starts again with every level.
    int _countLightElement = 0;
    Engine::Ref<Motion::PlayerMotionController> _playerMotionController;
    Engine::Ref<Evolution::PlayerEvolution> _playerEvolution;
    Engine::Ref<Feedback::VFXFallIntoTheWater> _vfxFallIntoTheWater;
};

} // namespace Core::Player::Collisions
