// The autoplay bot: plays the game through the pointer, as a player's finger would, from what the screen shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scoped_hooks.h"
#include "app/track_view.h"
#include "game_flow/game_states/game_state.h"
#include "platform/engine/core/object.h"
#include "platform/engine/math/vector2.h"
#include "player/motion/movement_data.h"
#include "rewarded_ads/rewarded_ad_button.h"

namespace Engine {
class Button;
}

class HandAnimation;

namespace Core::Battle {
class FinalGame;
}

namespace App {

/// It presses to start a level, holds the finger down and drags to steer onto right elements and gates and
/// around wrong ones, damage and lethal things, taps in the battle, and answers the screens. It sees what a
/// player sees: the road ahead, what each thing is and where it moves, the level's elements (their right or wrong
/// marks), the screens and its own finger; never a random number to come. Lower skill sees less far, reacts later,
/// aims less well, now and then takes an element for the other kind, and taps slower.
class AutoplayBot {
public:
    /// `skill` from 0 to 1; `seed` makes its mistakes repeatable.
    AutoplayBot(float skill, std::uint32_t seed);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    /// Once a frame, once the frame's pointer events have been handled: queues the finger's step for the next
    /// frame on the scripted input.
    void Step();

    /// The name of the last launched game state ("" before the first).
    const std::string& State() const { return _state; }

private:
    void OnStateLaunched(std::string_view name);
    void Steer();
    void Fight(const Core::Battle::FinalGame& battle);
    /// Presses the screen's button that the policy picks: a continue or refill offer when an ad is ready, else
    /// next, restart or close.
    void AnswerScreens();
    /// Remembers the button a tutorial's hand points at: the one its fingertip was last seen on while the hand shows.
    void FollowPointingHand();
    /// Whether a press at the button's centre would reach it; `at` is that centre.
    static bool Reachable(const Engine::Button& button, Engine::Vector2& at);
    /// The lateral offset to steer to from what lies ahead.
    float ChooseLateral();
    float Worth(const TrackView::Seen& seen) const;
    /// A number in [0, 1) fixed for this bot and `id`.
    double Chance(int id, std::uint32_t salt) const;
    double NextRandom();

    void Press(Engine::Vector2 at);
    void MoveTo(Engine::Vector2 at);
    void Release();
    void Tap(Engine::Vector2 at);

    float _skill;
    std::uint32_t _seed;
    std::uint64_t _random;
    std::string _state;
    Engine::Delegate<void(std::string_view)> _onLaunched;
    std::optional<ScopedFrameHook> _hook;
    TrackView _view;
    /// Per thing in view: its worth, and when the creature reaches its near end, middle and far end (seconds).
    struct Weighed {
        float worth = 0.0f;
        float margin = 0.0f;
        bool sweeping = false;
        float reach[3] = {0.0f, 0.0f, 0.0f};
    };
    std::vector<Weighed> _weighed;

    Engine::Ref<Core::Player::Motion::MovementData> _movement;

    bool _down = false;
    bool _dragStarted = false;
    Engine::Vector2 _pointer;
    float _targetLateral = 0.0f;
    /// Steering gained per pixel dragged, times the screen's width; the last drag and the steering before it.
    float _dragGain = 1.0f;
    float _lastDrag = 0.0f;
    float _steeringBefore = 0.0f;
    float _aimError = 0.0f;
    int _framesToReplan = 0;
    float _nextAimChange = 0.0f;
    float _nextTap = 0.0f;
    std::vector<Engine::Button*> _buttons;
    std::vector<SDK::Ads::RewardedAdButton*> _adButtons;
    std::vector<HandAnimation*> _hands;
    /// The button a lesson's hand was last seen pointing at (its instance id, 0 for none): pressed before anything
    /// else, as a player who follows the lesson would.
    int _pointed = 0;
    /// The button the bot is about to press (its instance id, 0 for none), since when, and the next unscaled time
    /// it may press one.
    int _choice = 0;
    float _choiceSince = 0.0f;
    float _nextAnswer = 0.0f;
    float _stateTime = 0.0f;
};

} // namespace App
