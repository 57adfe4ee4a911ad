// The coin overlay: the balance display, the reward captions and the flying coins that count the balance up.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/ui/text.h"

namespace Core::Coins {

class UICoinManager final : public Engine::Behaviour {
public:
    /// Raised 0.01 s of real time after a level-reward animation has spawned its coins.
    Engine::Event<> OnCreatedCoins;
    /// Raised when a level-reward coin arrives at the balance display.
    Engine::Event<> OnReceivedCoin;

    void Construct(Game::GameStateBehavior* gameStateBehavior);
    void Awake() override;

    void StartUI(int coins);
    /// Both captions read "+" and coinsForLevel; the level animation will count from `coins` up by coinsForLevel.
    void LevelDone(int coinsForLevel, int coins);

    /// n + 1 coins from the level-reward point, counting the display up to the final balance.
    void Animate();
    /// n + 1 coins from the level-reward point that leave the display alone.
    void AnimateVisual();
    /// n + 1 coins from the store point, the overlay drawn on top; the display is left alone.
    void AnimateVisualForStore();
    void CreateAndAnimate(int coins);
    void CreateAndAnimateVisual(int coins, Engine::Transform* point, bool isStore);

    void Enable();
    void Disable();

    int CoinsForAnimation() const { return _coinsForAnimation; }
    int CoinsForAnimationForLevel() const { return _coinsForAnimationForLevel; }

private:
    static const Reflect::Registrar _registration;

    /// The spawned coin, or null when there is no template.
    Engine::SceneObject* Spawn(int coins, Engine::Transform* point, bool changeValue, bool reportArrival);
    void Hide();
    void Show();

    Game::GameStateBehavior* _gameStateBehavior = nullptr;

    Engine::Ref<Engine::Text> _coinsText;
    Engine::Ref<Engine::Text> _coinsTextForWin;
    Engine::Ref<Engine::Text> _coinsTextForLose;
    Engine::Ref<Engine::ObjectTemplate> _coinTemplate;
    Engine::Ref<Engine::Transform> _point;
    Engine::Ref<Engine::Transform> _pointForStore;
    float _radius = 60.0f;
    /// Seconds.
    float _animTimeToDistribute = 0.3f;
    float _animTime = 0.7f;
    /// Upper bound of the random extra wait per coin, seconds.
    float _animDelay = 0.08f;
    int _numberOfAnimatedCoins = 10;
    int _coinsForAnimation = 0;
    int _coinsForAnimationForLevel = 0;
    /// Accumulated wait in seconds; only grows, so coins land one after another.
    float _delay = 0.0f;
};

} // namespace Core::Coins
