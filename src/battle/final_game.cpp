// The boss battle.
#include "battle/final_game.h"

#include <cmath>

#include "ads_analytics/analytics.h"
#include "battle/i_refill_window.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/level_timer.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/tween/tweens.h"
#include "progress_store/data.h"

namespace Core::Battle {

// Runs the boss battle from the camera move to a win or a loss. Start enters the finish state and
// hooks StartFinalGame to it; that fills both health pools and, after the camera blend, BeginFight
// starts two routines, one for the boss's strikes and one for the weapon's shots, while taps
// arrive through Hit. All of them work on the same two health values, and the fighting flag lets
// the battle end once. A player's defeat may pause for a refill offer, after which RefillPlayerHP
// carries the same battle on.
const Reflect::Registrar FinalGame::_registration =
    Reflect::Class<FinalGame>("Core::Battle::FinalGame")
        .Base<Engine::Behaviour>()
        .Method("Construct", &FinalGame::Construct)
        .Method("CheckPlayerEndOfBattle", &FinalGame::CheckPlayerEndOfBattle)
        .Method("CheckEnemyEndOfBattle", &FinalGame::CheckEnemyEndOfBattle)
        .Method("RefillPlayerHP", &FinalGame::RefillPlayerHP)
        .Field("_weaponController", &FinalGame::_weaponController)
        .Field("_playerAnimator", &FinalGame::_playerAnimator)
        .Field("_numberOfAttackAnim", &FinalGame::_numberOfAttackAnim)
        .Field("_minTimeBetweenAnimationChange", &FinalGame::_minTimeBetweenAnimationChange)
        .Field("_cameraPriorityOn", &FinalGame::_cameraPriorityOn)
        .Field("_playerIntervalBetweenHits", &FinalGame::_playerIntervalBetweenHits)
        .Field("_enemyDamageFX", &FinalGame::_enemyDamageFX);

const int FinalGame::HitHash = Engine::Animator::StringToHash("Hit");
const int FinalGame::FinishHash = Engine::Animator::StringToHash("Finish");
const int FinalGame::AttackBlendHash = Engine::Animator::StringToHash("AttackBlend");
const int FinalGame::AttackBlend2Hash = Engine::Animator::StringToHash("AttackBlend2");
const int FinalGame::BlendHash = Engine::Animator::StringToHash("Blend");
const int FinalGame::DeathHash = Engine::Animator::StringToHash("Death");

namespace {

using LevelSystem::Definition::Receiver::LevelTimer;

/// Effects and weapons aim at the boss's chest, this far above its feet.
constexpr float HitHeight = 9.0f;
// Applies to tap damage after a refill; weapon shots do not use it.
constexpr float RefillMultiplier = 1.2f;
/// The ad unit of the game's rewarded advertisements.
constexpr const char* RewardedAdUnit = "rewarded";

/// `part` of `whole` as a bar's fill; an empty whole shows an empty bar rather than dividing by zero.
float Fill(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

} // namespace

void FinalGame::Construct(Game::GameStateBehavior* gameStateBehavior, Enemy* enemy,
                          Player::Characteristics::PlayerCharacteristics* playerCharacteristics,
                          UI::FinalGameUI* finalGameUI, CameraForFinalBattle* battleCamera,
                          CameraRig::CameraBrain* cameraBrain) {
    _gameStateBehavior = gameStateBehavior;
    _enemy = enemy;
    _playerCharacteristics = playerCharacteristics;
    _finalGameUI = finalGameUI;
    _battleCamera = battleCamera;
    _cameraBrain = cameraBrain;
}

void FinalGame::Start() {
    if (Game::GameStateBehavior* states = _gameStateBehavior.Get()) {
        // The switch has to come first, because the action is attached to whichever state is
        // current at that moment.
        states->SwitchState<Game::FinishGameState>();
        states->SubscribeActionToCurrentState(Game::Action::Bind(this, &FinalGame::StartFinalGame));
    }
    _finishSent = Engine::SceneManager::FindObjectOfType<SDK::Events::FinishSent>();
    // The screen stays active in the scene until here, so that injection finds it.
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->GetSceneObject()->SetActive(false);
}

void FinalGame::OnEnable() {
    // The flag keeps a repeated enable from subscribing Hit twice, which would make one tap count
    // as two.
    if (UI::FinalGameUI* ui = _finalGameUI.Get(); ui && !_tapsSubscribed) {
        ui->OnTapped.Subscribe(this, &FinalGame::Hit);
        _tapsSubscribed = true;
    }
}

void FinalGame::OnDisable() {
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->OnTapped.Unsubscribe(this, &FinalGame::Hit);
    // Cleared together with the unsubscription, so that the next enable subscribes again.
    _tapsSubscribed = false;
    StopRoutines();
}

// Looks the controller up on first need and keeps it; while none is found, each call searches
// again. The boss's transform is handed over in the call that finds the controller, provided the
// boss's animator is known by then. Callers must still expect null.
Weapons::WeaponController* FinalGame::GetWeaponController() {
    if (!_weaponController) {
        _weaponController = Engine::SceneManager::FindObjectOfType<Weapons::WeaponController>();
        if (Weapons::WeaponController* controller = _weaponController.Get())
            if (Engine::Animator* boss = _enemyAnimator.Get())
                controller->SetEnemyTransform(boss->GetTransform());
    }
    return _weaponController.Get();
}

int FinalGame::DamageValue() const {
    const auto* characteristics = _playerCharacteristics.Get();
    return characteristics ? characteristics->DamageValue() : 0;
}

int FinalGame::HealthValue() const {
    const auto* characteristics = _playerCharacteristics.Get();
    return characteristics ? characteristics->HealthValue() : 0;
}

// Both values are integers, so Fill converts before dividing: 30 of 120 health gives 0.25. Without
// a boss the whole is 0 and the bar shows empty.
float FinalGame::EnemyFill() const {
    return Fill(_enemyHp, _enemy ? _enemy->MaxHp() : 0);
}

float FinalGame::PlayerFill() const {
    return Fill(_playerHp, HealthValue());
}

// Prepares the battle without starting it: health, bars, finish animations and camera are set
// here, and no damage routine runs until BeginFight. Without the boss or the screen it logs an
// error and leaves everything untouched.
void FinalGame::StartFinalGame() {
    Enemy* enemy = _enemy.Get();
    UI::FinalGameUI* ui = _finalGameUI.Get();
    if (!enemy || !ui) {
        Engine::Debug::LogError("FinalGame: the battle needs the boss and the battle screen", this);
        return;
    }
    if (Engine::Animator* boss = _enemyAnimator.Get())
        boss->SetTrigger(FinishHash);
    // Both pools start full, which is why the bars below are given 1 directly and a damage of 0.
    _playerHp = HealthValue();
    _enemyHp = enemy->MaxHp();
    ui->UpdateEnemyStatus(1.0f, _enemyHp, 0);
    ui->UpdatePlayerStatus(1.0f, _playerHp, 0);
    if (Engine::Animator* player = _playerAnimator.Get())
        player->SetTrigger(FinishHash);
    if (CameraForFinalBattle* arena = _battleCamera.Get())
        if (auto* camera = arena->GetComponent<CameraRig::VirtualCamera>())
            camera->SetPriority(_cameraPriorityOn);
    // The fight waits for as long as the camera brain's default blend takes; without a brain the
    // interval is zero.
    const float blend = _cameraBrain ? _cameraBrain->DefaultBlendTime() : 0.0f;
    Tween::Tweens::NewSequence().AppendInterval(blend).AppendCallback([this] { BeginFight(); }).SetTarget(this);
}

void FinalGame::BeginFight() {
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->GetSceneObject()->SetActive(true);
    // Both end checks return early while this is false, so it has to be set before damage can
    // decide the battle.
    _fighting = true;
    _enemyFight = StartRoutine(EnemyFight());
    _weaponShooting = StartRoutine(WeaponRoutine());
    if (Weapons::WeaponController* controller = GetWeaponController())
        controller->StartFight();
}

// Handles one tap. A tap that comes too soon after the last accepted one is dropped whole, with no
// animation, effect or damage. An accepted tap always deals its damage, even when PlayPlayerAnim
// skips the animation under its own, separate time limit.
void FinalGame::Hit() {
    const float now = Engine::Time::GetTime();
    if (now - _playerHitTime < _playerIntervalBetweenHits)
        return;
    _playerHitTime = now;
    PlayPlayerAnim();
    EnemyDamaged.Invoke();
    if (const Engine::ObjectTemplate* fx = _enemyDamageFX.Get()) {
        // Scatters the effect around the aim point, so that repeated hits do not all appear in one
        // spot.
        const Engine::Vector3 offset(static_cast<float>(Engine::Random::Range(-5, 5)),
                                     static_cast<float>(Engine::Random::Range(-5, 5)),
                                     static_cast<float>(Engine::Random::Range(-5, 5)));
        const Engine::Transform* boss = _enemyAnimator ? _enemyAnimator->GetTransform() : _enemy->GetTransform();
        Engine::Instantiate(fx, boss->Position() + Engine::Vector3::Up() * HitHeight + offset,
                            Engine::Quaternion::Identity());
    }
    // The fraction is cut off, not rounded: a damage value of 7 with the refill multiplier 1.2
    // gives 8.4 and takes 8 health.
    const int damage = static_cast<int>(_multiplier * static_cast<float>(DamageValue()));
    _enemyHp -= damage;
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->UpdateEnemyStatus(EnemyFill(), _enemyHp, damage);
    CheckEnemyEndOfBattle();
}

void FinalGame::PlayPlayerAnim() {
    const float now = Engine::Time::GetTime();
    if (now < _lastAttackTime + _minTimeBetweenAnimationChange)
        return;
    _lastAttackTime = now;
    const float variant = static_cast<float>(Engine::Random::Range(0, _numberOfAttackAnim));
    if (Engine::Animator* player = _playerAnimator.Get()) {
        player->SetTrigger(HitHash);
        // Successive animations alternate between two blend parameters: index 0 writes
        // AttackBlend, index 1 AttackBlend2, index 2 AttackBlend again. The other parameter keeps
        // its previous value.
        player->SetFloat(_attackIndex % 2 == 0 ? AttackBlendHash : AttackBlend2Hash, variant);
    }
    ++_attackIndex;
}

// Checks health before each wait, so the boss's first strike lands one attack delay after the
// start. GetHit only lowers the health; the defeat is noticed on the next pass, straight after the
// strike and without another delay.
Engine::Routine FinalGame::EnemyFight() {
    while (true) {
        if (_playerHp <= 0 || _enemyHp <= 0) {
            CheckPlayerEndOfBattle();
            co_return;
        }
        co_await Engine::WaitSeconds{_enemy ? _enemy->AttackDelay() : 1.0f};
        GetHit();
    }
}

void FinalGame::GetHit() {
    PlayEnemyAnim();
    OnPlayedDamaged.Invoke();
    const int damage = _enemy ? _enemy->Damage() : 0;
    _playerHp -= damage;
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->UpdatePlayerStatus(PlayerFill(), _playerHp, damage);
}

void FinalGame::PlayEnemyAnim() {
    const float variant = static_cast<float>(Engine::Random::Range(0, _numberOfAttackAnim));
    if (Engine::Animator* boss = _enemyAnimator.Get()) {
        boss->SetFloat(BlendHash, variant);
        boss->SetTrigger(HitHash);
    }
}

// Shoots at the current weapon's pace until either side is out of health or there is no weapon.
// Controller and weapon are fetched anew on each pass, so a weapon change takes effect without
// restarting the routine.
Engine::Routine FinalGame::WeaponRoutine() {
    Weapons::WeaponController* controller = GetWeaponController();
    if (controller)
        controller->StartSound();
    while (true) {
        controller = GetWeaponController();
        const Weapons::Weapon* weapon = controller ? controller->currentWeapon() : nullptr;
        if (_playerHp <= 0 || _enemyHp <= 0 || !weapon) {
            if (controller)
                controller->StopSound();
            CheckEnemyEndOfBattle();
            co_return;
        }
        co_await Engine::WaitSeconds{weapon->attackDelay};
        // The weapon may have been changed while the routine waited.
        controller = GetWeaponController();
        weapon = controller ? controller->currentWeapon() : nullptr;
        // The delay came from the weapon held before the wait, the damage comes from the one held
        // now. If none is left, no shot is fired and the next pass ends the routine.
        if (weapon)
            WeaponHit(weapon->damageMultiplier);
    }
}

void FinalGame::WeaponHit(float damageMultiplier) {
    if (Weapons::WeaponController* controller = GetWeaponController())
        controller->Shoot();
    EnemyDamaged.Invoke();
    // Scaled by the weapon's own multiplier and cut to a whole number: 15 damage at 1.5 gives 22.
    const int damage = static_cast<int>(static_cast<float>(DamageValue()) * damageMultiplier);
    _enemyHp -= damage;
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->UpdateEnemyStatus(EnemyFill(), _enemyHp, damage);
    CheckEnemyEndOfBattle();
}

// Declares the win once the boss has no health left. Taps, shots and the weapon routine all end up
// here, possibly after the battle is decided; the fighting flag makes those later calls do
// nothing.
void FinalGame::CheckEnemyEndOfBattle() {
    if (_enemyHp > 0 || !_fighting)
        return;
    if (Engine::Animator* boss = _enemyAnimator.Get())
        boss->SetTrigger(DeathHash);
    // Clears the fighting flag before the state change, so code run by the win state cannot
    // trigger a second win through this check.
    EndFinalGame();
    if (Game::GameStateBehavior* states = _gameStateBehavior.Get()) {
        // The switch comes before the invocation, since it is the current state that gets invoked.
        states->SwitchState<Game::WinGameState>();
        states->InvokeCurrentState();
    }
    if (Weapons::WeaponController* controller = GetWeaponController())
        controller->StopSound();
}

// Shared by win and loss: no more strikes, shots or taps reach the battle, and its screen is
// hidden. It does not choose the result; the caller does.
void FinalGame::EndFinalGame() {
    _fighting = false;
    StopRoutines();
    if (UI::FinalGameUI* ui = _finalGameUI.Get()) {
        ui->OnTapped.Unsubscribe(this, &FinalGame::Hit);
        ui->GetSceneObject()->SetActive(false);
    }
    _tapsSubscribed = false;
}

void FinalGame::StopRoutines() {
    if (_enemyFight)
        StopRoutine(_enemyFight);
    if (_weaponShooting)
        StopRoutine(_weaponShooting);
    // Emptied handles make a second call harmless, for example when the object is disabled after
    // the battle has ended.
    _enemyFight = {};
    _weaponShooting = {};
}

// Decides what follows the player's defeat. The first time, if a refill window exists and a
// rewarded ad is ready, the player gets the offer and the battle stays open; otherwise, or on a
// later defeat, it is lost.
void FinalGame::CheckPlayerEndOfBattle() {
    auto* timer = Engine::SceneManager::FindObjectOfType<LevelTimer>();
    if (timer)
        timer->EndTimer();
    if (_playerHp > 0 || !_fighting)
        return;
    if (!showAdAsked) {
        const float time = timer ? timer->GameTime() : 0.0f;
        IRefillWindow* window = Engine::SceneManager::FindObjectOfType<IRefillWindow>();
        if (window && AdsSdk::AdMediation::IsRewardedAdReady(RewardedAdUnit)) {
            // Set only when the offer is really made, so a defeat without a ready ad does not use
            // it up.
            showAdAsked = true;
            AskShowAd();
            // The shared flag keeps this finish from being reported again if it was already sent.
            if (SDK::Events::FinishSent* sent = _finishSent.Get(); sent && !sent->Sent) {
                ReportLevelFinish(time);
                sent->Sent = true;
            }
            // Leaves without EndFinalGame: the fighting flag and tap subscription stay as they
            // are, which RefillPlayerHP relies on to continue.
            return;
        }
    }
    EndFinalGame();
    Game::LaunchLose(_gameStateBehavior.Get(), Game::LoseGameState::LoseReason::Boss);
    if (Weapons::WeaponController* controller = GetWeaponController())
        controller->StopSound();
}

void FinalGame::AskShowAd() {
    // Stops scaled game time before the window opens, so that the battle does not run on behind
    // the offer.
    Engine::Time::SetTimeScale(0.0f);
    if (IRefillWindow* window = Engine::SceneManager::FindObjectOfType<IRefillWindow>())
        window->OpenWindow();
}

void FinalGame::ReportLevelFinish(float time) {
    using LevelSystem::Definition::Receiver::LevelDeterminant;
    const LevelDeterminant* level = LevelDeterminant::Instance();
    // Falls back to 0 when there is no level determinant or iterator; the same number is sent as
    // both level number and level count.
    const int levelNumber = level && level->Iterator() ? level->Iterator()->LevelNumber() : 0;
    const auto* info = level ? level->LevelInformation() : nullptr;
    AnalyticsSdk::Parameters parameters{{"level_number", levelNumber},
                                        {"level_loop", Zeph::Data::Data::GetLevelsLoop()},
                                        {"result", {{"lose", "boss"}}},
                                        {"level_name", info ? info->GetSceneObject()->GetName() : std::string()},
                                        {"level_count", levelNumber},
                                        {"game_mode", "classic"},
                                        {"progress", 0},
                                        {"time", time},
                                        {"level_random", false},
                                        {"level_diff", "easy"},
                                        {"leve_type", "normal"}};
    SDK::Events::Analytics::ReportEvent("level_finish", parameters);
}

// Continues the battle after a defeat with full player health and stronger taps. The boss's health
// is left as it was, so damage already dealt still counts.
void FinalGame::RefillPlayerHP() {
    // The finish reported with the offer no longer stands, so the flag is reset and a later one
    // can be sent.
    if (SDK::Events::FinishSent* sent = _finishSent.Get())
        sent->Sent = false;
    // Assigned, not multiplied, so repeated refills would stay at 1.2 and not build up.
    _multiplier = RefillMultiplier;
    _playerHp = HealthValue();
    if (UI::FinalGameUI* ui = _finalGameUI.Get())
        ui->UpdatePlayerStatus(PlayerFill(), _playerHp, _enemy ? _enemy->Damage() : 0);
    // The earlier boss routine returned when it found the player without health, so a new one is
    // needed. Health must be restored first, or it would end at its opening check.
    _enemyFight = StartRoutine(EnemyFight());
}

} // namespace Core::Battle
