// The battle screen: both health bars and numbers, the level caption, floating damage numbers and the tap that
// makes the creature hit.
#pragma once

#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Core::Battle::UI {

class FinalGameUI final : public Engine::Behaviour {
public:
    /// Raised on every tap, also those the battle ignores.
    Engine::Event<> OnTapped;

    void Construct(LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator);
    /// Writes the level caption.
    void Start() override;

    /// The creature's number never shows below 0; a damage number of `hpLost` floats at the creature.
    void UpdatePlayerStatus(float fillAmount, int hp, int hpLost);
    /// The boss's number is shown as it is, negative on a killing blow that overshoots.
    void UpdateEnemyStatus(float fillAmount, int hp, int hpLost);
    /// Plays the punch sound, then raises `OnTapped`; bound on the scene to the full-screen tap control.
    void Tap();
    /// Spawns a damage number near `point` (a child of this object, in this object's space) that rises and goes.
    void CreateAndAnimateText(Engine::Transform* point, int value);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _playerHpBar;
    Engine::Ref<Engine::Image> _enemyHpBar;
    Engine::Ref<Engine::Text> _playerHp;
    Engine::Ref<Engine::Text> _enemyHp;
    Engine::Ref<Engine::Text> _levelNumber;
    Engine::Ref<Engine::ObjectTemplate> _objectToSpawn;
    Engine::Ref<Engine::Transform> _pointForPlayer;
    Engine::Ref<Engine::Transform> _pointForEnemy;
    /// Canvas units of random spread around the point, on each axis.
    float _radius = 40.0f;
    /// Canvas units a damage number rises.
    float _animDifference = 150.0f;
    /// Seconds it rises.
    float _animTime = 0.8f;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _punchSound;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelsIterator> _levelsIterator;
};

} // namespace Core::Battle::UI
