// The start screen's nudge towards the upgrades: a fire frame and a little shake on every upgrade button the
// player can pay for, and, once the upgrade tutorial is done, a hand pointing at one that can be paid twice.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/tween/handle.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/coin_manager_saver.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"
#include "screens/level_start/level_start_screen.h"

class UpgradeReminer final : public Engine::Behaviour {
public:
    static constexpr const char* TutorialKey = "TutorialUpgrade";

    void Awake() override;
    /// Listens to the start screen while enabled, and to both upgrades, so that the frames follow every purchase.
    void OnEnable() override;
    void OnDisable() override;

    /// Frames, shakes and hands for the balance the store holds now; then the start screen checks its buttons.
    void UpdateReminder();
    /// The upgrade tutorial's gift: exactly one damage and one health upgrade.
    void AddCoinsForTutorial();

    bool IsDamageHandShown() const { return static_cast<bool>(_moveHandToDamage); }
    bool IsHealthHandShown() const { return static_cast<bool>(_moveHandToHealth); }

private:
    static const Reflect::Registrar _registration;

    struct Reminder {
        Engine::Button* button;
        Engine::SceneObject* frame;
        Engine::Transform* hand;
        Tween::Handle& handTween;
        Engine::RoutineHandle& shake;
        bool& shakeStarted;
        Engine::Vector3 handStart;
        std::size_t target;
        int cost;
    };
    void Update(const Reminder& reminder, int coins, bool tutorialDone);
    Engine::Routine ShakeButton(Engine::Button* button);
    void OnClosingScreen();

    Engine::Ref<Engine::Button> _upgradeDamage;
    Engine::Ref<Engine::Button> _upgradeHealth;
    Engine::Ref<Engine::SceneObject> _fireFrameDamage;
    Engine::Ref<Engine::SceneObject> _fireFrameHealth;
    Engine::Ref<Engine::Transform> _handToDamage;
    Engine::Ref<Engine::Transform> _handToHealth;
    /// Local positions the hands swipe to: [0] damage, [1] health.
    std::vector<Engine::Vector3> _targetPositions{{0, 60, 0}, {0, -60, 0}};
    Engine::Ref<Core::Coins::CoinManagerSaver> _coinManagerSaver;
    Engine::Ref<Core::Coins::CoinManager> _coinManager;
    Engine::Ref<Core::Upgrades::HealthModification> _healthModification;
    Engine::Ref<Core::Upgrades::DamageModification> _damageModification;
    Engine::Ref<Core::UI::LevelStart::LevelStartScreen> _levelStartScreen;
    float _maxScaleHand = 1.0f;
    Engine::Vector3 _handToDamageStart{0, 185, 0};
    Engine::Vector3 _handToHealthStart{0, -200, 0};
    Tween::Handle _moveHandToDamage;
    Tween::Handle _moveHandToHealth;
    Engine::RoutineHandle _shakeButtonDamage;
    Engine::RoutineHandle _shakeButtonHealth;
    bool _shakeDamageStarted = false;
    bool _shakeHealthStarted = false;
    /// Seconds per swipe.
    float _swipeHand = 1.0f;
    /// Seconds between two shakes of a button.
    float _delayShakeButton = 3.0f;
};
