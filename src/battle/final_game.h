// The boss battle at the end of the level: the creature's taps, the boss's attacks and the weapon's shots run
// side by side until one side's health is gone.
#pragma once

#include <limits>

#include "ads_analytics/finish_sent.h"
#include "battle/camera_for_final_battle.h"
#include "battle/ui/final_game_ui.h"
#include "battle/weapons/weapon_controller.h"
#include "boss_stats/enemy.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/camera/camera_brain.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/resources/object_template.h"
#include "player/characteristics/player_characteristics.h"

namespace Core::Battle {

/// Phases: idle until Finish launches; fighting from the end of the camera blend until a side's health is at or
/// below 0; ended once the Win or Lose state is launched. Between a creature death with an advertisement loaded
/// and the closing of the refill window the game is paused (time scale 0) and the routines wait. One refill per
/// battle; a scene reload resets everything.
class FinalGame final : public Engine::Behaviour {
public:
    /// Raised on every tap hit and every weapon hit.
    Engine::Event<> EnemyDamaged;
    /// Raised every time the boss hits the creature.
    Engine::Event<> OnPlayedDamaged;

    void Construct(Game::GameStateBehavior* gameStateBehavior, Enemy* enemy,
                   Player::Characteristics::PlayerCharacteristics* playerCharacteristics, UI::FinalGameUI* finalGameUI,
                   CameraForFinalBattle* battleCamera, CameraRig::CameraBrain* cameraBrain);

    /// Subscribes the battle to the Finish launch, finds the scene's `FinishSent` and hides the battle screen.
    void Start() override;
    void OnEnable() override;
    /// Stops taking taps and stops both routines.
    void OnDisable() override;

    /// Called after each boss attack and when the refill window closes: clears the level timer's running flag;
    /// on a dead creature offers the refill once (when an advertisement is loaded), otherwise loses with `Boss`.
    void CheckPlayerEndOfBattle();
    /// Called after every hit: a boss at or below 0 health dies and the level is won.
    void CheckEnemyEndOfBattle();
    /// The advertisement paid out: full health again, taps hit 1.2 times as hard, and the boss attacks again.
    void RefillPlayerHP();

    Engine::Animator* PlayerAnimator() const { return _playerAnimator.Get(); }
    void SetPlayerAnimator(Engine::Animator* animator) { _playerAnimator = animator; }
    Engine::Animator* EnemyAnimator() const { return _enemyAnimator.Get(); }
    void SetEnemyAnimator(Engine::Animator* animator) { _enemyAnimator = animator; }

    int EnemyHp() const { return _enemyHp; }
    int PlayerHp() const { return _playerHp; }
    float Multiplier() const { return _multiplier; }
    bool ShowAdAsked() const { return showAdAsked; }
    /// Between the end of the camera blend and the end of the battle.
    bool IsFighting() const { return _fighting; }

    /// The parameter names of both animators.
    static const int HitHash;
    static const int FinishHash;
    static const int AttackBlendHash;
    static const int AttackBlend2Hash;
    static const int BlendHash;
    static const int DeathHash;

private:
    static const Reflect::Registrar _registration;

    void StartFinalGame();
    void BeginFight();
    void EndFinalGame();
    void AskShowAd();
    Engine::Routine EnemyFight();
    Engine::Routine WeaponRoutine();
    void Hit();
    void WeaponHit(float damageMultiplier);
    void PlayPlayerAnim();
    void GetHit();
    void PlayEnemyAnim();
    void StopRoutines();
    void ReportLevelFinish(float time);
    /// The set one, or else the scene's, which is then handed the boss's transform to aim at.
    Weapons::WeaponController* GetWeaponController();
    float EnemyFill() const;
    float PlayerFill() const;
    int DamageValue() const;
    int HealthValue() const;

    Engine::Ref<Weapons::WeaponController> _weaponController;
    Engine::Ref<Engine::Animator> _playerAnimator;
    int _numberOfAttackAnim = 3;
    /// Seconds.
    float _minTimeBetweenAnimationChange = 0.2f;
    int _cameraPriorityOn = 10;
    /// Seconds of game time between two accepted taps.
    float _playerIntervalBetweenHits = 0.3f;
    Engine::Ref<Engine::ObjectTemplate> _enemyDamageFX;

    Engine::Ref<Engine::Animator> _enemyAnimator;
    int _enemyHp = 0;
    int _playerHp = 0;
    float _playerHitTime = 0.0f;
    float _lastAttackTime = -std::numeric_limits<float>::infinity();
    int _attackIndex = 0;
    /// Never reset: the next attempt starts with a fresh scene.
    bool showAdAsked = false;
    float _multiplier = 1.0f;
    Engine::RoutineHandle _enemyFight;
    Engine::RoutineHandle _weaponShooting;
    bool _fighting = false;
    bool _tapsSubscribed = false;
    Engine::Ref<SDK::Events::FinishSent> _finishSent;

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Enemy> _enemy;
    Engine::Ref<Player::Characteristics::PlayerCharacteristics> _playerCharacteristics;
    Engine::Ref<UI::FinalGameUI> _finalGameUI;
    Engine::Ref<CameraForFinalBattle> _battleCamera;
    Engine::Ref<CameraRig::CameraBrain> _cameraBrain;
};

} // namespace Core::Battle
