// The second level's lesson, once per installation: the player is given exactly one damage and one health
// upgrade, and a hand walks them through buying both before the level can be started.
#pragma once

#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "screens/drag/drag_catcher.h"
#include "screens/level_start/level_finger_notification.h"
#include "screens/level_start/level_start_screen.h"
#include "tutorials/hand_animation.h"
#include "tutorials/upgrade_reminer.h"

class TutorialUpgradePlayer final : public Engine::Behaviour {
public:
    static constexpr int TutorialLevelNumber = 2;
    /// Stored once the lesson's coins were given.
    static constexpr const char* GiftKey = "TutorialUpgradeGift";
    static constexpr const char* DamageHint = "增强你的力量，让自己变得更加强大。";
    static constexpr const char* HealthHint = "改善健康，增强体质";

    void OnEnable() override;
    void OnDisable() override;

    bool IsRunning() const { return _running; }

private:
    static const Reflect::Registrar _registration;

    void OnLevelStarting();
    Engine::Routine ShowRoutine();
    void ClickButtonUpgradeDamage();
    void ClickButtonUpgradeHealth();
    void SetDragArea(bool on);
    void SetFingerHint(bool shown);

    /// Seconds between the start screen showing and the hand.
    float _delay = 0.6f;
    Engine::Ref<Engine::Button> _upgradeDamage;
    Engine::Ref<Engine::Button> _upgradeHealth;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _hint;
    Engine::Ref<HandAnimation> _handAnimation;
    Engine::Ref<Core::UI::LevelStart::LevelFingerNotification> _levelFingerNotification;
    Engine::Ref<Core::Player::Motion::DragCatcher> _dragCatcher;
    Engine::Ref<Core::UI::LevelStart::LevelStartScreen> _levelStartScreen;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelsIterator> _levelsIterator;
    /// Gives the tutorial's coins and keeps the frames in step.
    Engine::Ref<UpgradeReminer> _upgradeReminer;
    float _maxScaleHand = 1.0f;
    /// Takes every touch until the hand shows.
    Engine::Ref<Engine::SceneObject> _blockScreen;
    bool _running = false;
};
