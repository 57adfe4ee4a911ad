// The autoplay bot.
#include "app/autoplay_bot.h"

#include <algorithm>
#include <cmath>

#include "app/keyboard_controls.h"
#include "battle/final_game.h"
#include "context_buttons/context_button.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/event_system.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "player/motion/player_motion_controller.h"
#include "progression/treasure/treasure_cell.h"
#include "progression/treasure/treasure_screen.h"
#include "screen_framework/screens/utils/close_screen_button.h"
#include "screens/drag/drag_catcher.h"
#include "screens/level_complete/next_level_button.h"
#include "tutorials/hand_animation.h"

namespace App {
namespace {

using Kind = TrackView::Kind;

/// Taps closer together than the battle takes are lost; the best tapper keeps just above that.
constexpr float FastestTapInterval = 0.32f;
/// Where the finger starts a level and steers from: the drag panel, below the screen's middle.
constexpr float SteeringHeight = 0.42f;
/// The finger stays this share of the screen's width away from its edges.
constexpr float EdgeMargin = 0.03f;
/// A button narrower or lower than this on the screen is still scaling in, or hidden.
constexpr float MinimumButtonPixels = 8.0f;
/// Unscaled seconds a screen's choice is looked at before the press, and between two presses.
constexpr float ReadingSeconds = 0.4f;
/// Lateral offsets tried, across the road.
constexpr int Candidates = 25;
/// The most a steering is wanted towards an edge: the creature never quite reaches it.
constexpr float EdgeShare = 0.95f;
/// How much a sideways mover's course is off, per metre it travels before the creature gets there.
constexpr float Uncertainty = 0.15f;
/// Metres beyond touching over which a near miss still counts, less and less.
constexpr float NearMiss = 0.3f;
/// How far inside touching a pick is aimed, for the creature's lag behind its steering.
constexpr float SureTouch = 0.15f;
/// How far from a bridge's rail the creature's sideways move is blocked.
constexpr float RailReach = 1.5f;
/// Room kept from lethal things beyond touching them.
constexpr float LethalRoom = 0.1f;

/// What a plain button's label says, read from its name: the ones that take a window away (a page's link does not).
bool LeadsOn(const std::string& name) {
    for (const char* word : {"Accept", "Decline", "Continue", "Close", "Skip", "Later", "No ", "Nope"})
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

AutoplayBot::AutoplayBot(float skill, std::uint32_t seed)
    : _skill(std::clamp(skill, 0.0f, 1.0f)), _seed(seed), _random(SplitMix(seed)),
      _onLaunched([this](std::string_view name) { OnStateLaunched(name); }) {
    _weighed.reserve(256);
    _buttons.reserve(64);
    _adButtons.reserve(16);
    _hands.reserve(4);
    Core::Game::GameState::AnyLaunched().Subscribe(_onLaunched);
    _hook.emplace(Engine::FramePhase::Input, [this] { Step(); });
}

AutoplayBot::~AutoplayBot() {
    Core::Game::GameState::AnyLaunched().Unsubscribe(_onLaunched);
}

void AutoplayBot::OnStateLaunched(std::string_view name) {
    _state = name;
    _stateTime = Engine::Time::GetTime();
}

double AutoplayBot::NextRandom() {
    _random = SplitMix(_random);
    return static_cast<double>(_random >> 11) * (1.0 / 9007199254740992.0);
}

double AutoplayBot::Chance(int id, std::uint32_t salt) const {
    const std::uint64_t h = SplitMix((std::uint64_t{_seed} << 32) ^ (static_cast<std::uint64_t>(id) * 2654435761u) ^
                                     (std::uint64_t{salt} << 48));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

void AutoplayBot::Press(Engine::Vector2 at) {
    Engine::InputScript::Press(at);
    _down = true;
    _dragStarted = false;
    _pointer = at;
}

void AutoplayBot::MoveTo(Engine::Vector2 at) {
    Engine::InputScript::MoveTo(at, 1);
    _pointer = at;
}

void AutoplayBot::Release() {
    Engine::InputScript::Release();
    _down = false;
}

void AutoplayBot::Tap(Engine::Vector2 at) {
    Engine::InputScript::Tap(at);
    _down = false;
    _pointer = at;
}

void AutoplayBot::Step() {
    // One step at a time, each played on the next frame: the bot sees what it did before its next move.
    if (!Engine::InputScript::IsIdle())
        return;
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    if (_state == "Prestart") {
        // The start screen takes a moment to come up; then the press on the drag panel starts the level, and the
        // finger stays down to steer. Whatever covers the panel (a window over the start screen) is answered first.
        const Engine::Vector2 at{w * 0.5f, h * SteeringHeight};
        if (_down || Engine::Time::GetTime() - _stateTime <= 0.3f)
            return;
        const Engine::SceneObject* hit = Engine::EventSystem::Raycast(at);
        if (hit && hit->GetComponent<Core::Player::Motion::DragCatcher>())
            Press(at);
        else
            AnswerScreens();
        return;
    }
    const auto* motion = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    // The creature runs in Play, and again after a continue.
    if (motion && motion->IsMotionRunning() && Engine::Time::TimeScale() > 0.0f) {
        Steer();
        return;
    }
    if (_down) {
        Release();
        return;
    }
    const auto* battle = Engine::SceneManager::FindObjectOfType<Core::Battle::FinalGame>();
    if (battle && battle->IsFighting() && Engine::Time::TimeScale() > 0.0f)
        Fight(*battle);
    else
        AnswerScreens();
}

bool AutoplayBot::Reachable(const Engine::Button& button, Engine::Vector2& at) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(button.GetTransform());
    if (!rect)
        return false;
    const Engine::Rect area = rect->ScreenRect();
    // A button still scaling in, or scaled away, is not there to press yet.
    if (area.width < MinimumButtonPixels || area.height < MinimumButtonPixels)
        return false;
    at = area.Center();
    const Engine::SceneObject* hit = Engine::EventSystem::Raycast(at);
    return hit && (hit == button.GetSceneObject() || hit->GetTransform()->IsChildOf(button.GetTransform()));
}

void AutoplayBot::AnswerScreens() {
    const float now = Engine::Time::UnscaledTime();
    if (now < _nextAnswer)
        return;
    // Nothing while an ad plays: the network ends it.
    _adButtons.clear();
    Engine::SceneManager::FindObjectsOfType(_adButtons);
    for (const SDK::Ads::RewardedAdButton* ad : _adButtons)
        if (ad->IsShowing())
            return;
    // A continue after a death and the battle's refill (the game held meanwhile) are worth an ad whenever the network
    // has one ready (`--ads` decides whether it fills and pays). Next and restart come after, then close and decline;
    // another ad offer (a skin to claim, more picks of the treasure) only where the screen offers no way on without
    // one.
    const bool offerTime = _state == "Lose" || Engine::Time::TimeScale() == 0.0f;
    const bool adReady = SDK::Ads::RewardedAdButton::IsRewardedAdLoaded();
    _buttons.clear();
    Engine::SceneManager::FindObjectsOfType(_buttons);
    FollowPointingHand();
    int bestRank = 0;
    Engine::Vector2 bestAt;
    const Engine::Object* best = nullptr;
    for (const Engine::Button* button : _buttons) {
        Engine::Vector2 at;
        if (!button->IsActiveAndEnabled() || !button->IsInteractable() || !Reachable(*button, at))
            continue;
        const Engine::SceneObject* object = button->GetSceneObject();
        // Ranks, highest pressed: what the lesson's hand points at (the lesson waits for it), a continue or refill
        // ad when one is ready, next, the ways on (close, decline, accept, continue, the treasure's open), another ad
        // offer, and last a closed crate of the treasure. A crate is picked only while nothing else shows: once the
        // series' picks are used up, the offer of more or the continue comes up, and more presses on crates are lost.
        // Which crate is luck: the prize goes by the pick's turn, not its place.
        int rank = 0;
        if (button->GetInstanceID() == _pointed)
            rank = 6;
        else if (const auto* ad = object->GetComponent<SDK::Ads::RewardedAdButton>())
            rank = !adReady || !ad->GetActiveStatus() ? 0 : offerTime ? 5 : 2;
        else if (object->GetComponent<Core::UI::LevelComplete::NextLevelButton>())
            rank = 4;
        else if (object->GetComponent<Core::Treasure::TreasureCell>())
            rank = 1;
        else if (object->GetComponent<Plugins::Corvane::UI::Utils::CloseScreenButton>() ||
                 object->GetComponentInParent<Core::Treasure::TreasureScreen>() ||
                 (!object->GetComponent<Core::UI::ContextButton>() && LeadsOn(object->GetName())))
            // A plain button leads on where its label says so (accept, decline, continue, skip), not a page's link.
            rank = 3;
        if (rank > bestRank) {
            bestRank = rank;
            bestAt = at;
            best = button;
        }
    }
    // A player reads the screen before pressing: the same choice for a moment, once it has finished coming in.
    const int id = best ? best->GetInstanceID() : 0;
    if (id != _choice) {
        _choice = id;
        _choiceSince = now;
        return;
    }
    if (!best || now - _choiceSince < ReadingSeconds)
        return;
    Tap(bestAt);
    if (id == _pointed)
        _pointed = 0;
    _choice = 0;
    _nextAnswer = now + ReadingSeconds;
}

void AutoplayBot::FollowPointingHand() {
    _hands.clear();
    Engine::SceneManager::FindObjectsOfType(_hands);
    bool handShown = false;
    for (const HandAnimation* hand : _hands) {
        const auto* rect = hand->Hand() ? dynamic_cast<const Engine::RectTransform*>(hand->Hand()) : nullptr;
        const auto* image = rect ? rect->GetComponent<Engine::Image>() : nullptr;
        if (!image || !image->IsActiveAndEnabled() || image->DisplayColor().a < 0.1f)
            continue;
        // A hand still growing in, or shrunk away, is not showing anything yet.
        const Engine::Rect area = rect->ScreenRect();
        if (area.width < MinimumButtonPixels || area.height < MinimumButtonPixels)
            continue;
        handShown = true;
        // The fingertip is the picture's pivot: it swipes onto the button and starts over.
        const Engine::Vector2 tip = rect->LocalToScreen({0.0f, 0.0f});
        for (const Engine::Button* button : _buttons) {
            const auto* target = dynamic_cast<const Engine::RectTransform*>(button->GetTransform());
            if (button->IsActiveAndEnabled() && button->IsInteractable() && target &&
                target->ScreenRect().Contains(tip))
                _pointed = button->GetInstanceID();
        }
    }
    if (!handShown)
        _pointed = 0;
}

void AutoplayBot::Fight(const Core::Battle::FinalGame&) {
    const float now = Engine::Time::GetTime();
    if (now < _nextTap)
        return;
    Tap(KeyboardControls::TapPoint());
    // A slower hand taps less often, and less evenly.
    const float interval = FastestTapInterval / std::max(_skill, 0.05f);
    _nextTap = now + interval * static_cast<float>(1.0 + (1.0 - _skill) * 0.2 * (NextRandom() - 0.5));
}

float AutoplayBot::Worth(const TrackView::Seen& seen) const {
    // A weaker player now and then takes an element for the other kind.
    const bool misjudged = Chance(seen.id, 1) < (1.0 - _skill) * 0.3;
    switch (seen.kind) {
    case Kind::RightElement:
        return (misjudged ? -12.0f : 10.0f) * static_cast<float>(seen.count);
    case Kind::Key:
        return 6.0f;
    case Kind::WrongElement:
        return (misjudged ? 10.0f : -12.0f) * static_cast<float>(seen.count);
    case Kind::Damaging:
        return -25.0f;
    case Kind::Ink:
        return -6.0f;
    case Kind::Lethal:
        return -200.0f;
    case Kind::Fall:
        return -8.0f;
    case Kind::Door:
        return -15.0f;
    case Kind::Bridge:
        return -30.0f;
    }
    return 0.0f;
}

float AutoplayBot::ChooseLateral() {
    const float halfWidth = _view.HalfTrackWidth();
    const float speed = std::max(_view.Speed(), 1.0f);
    const float from = _view.CreatureLateral();
    // The creature closes on its steering target at a rate that grows as the road narrows.
    const float rate = 10.0f / std::max(2.0f * halfWidth, 0.5f);
    const float horizon = 12.0f + 18.0f * _skill;
    _weighed.clear();
    for (const TrackView::Seen& seen : _view.Objects()) {
        // What is noticed late is noticed at a distance that varies from thing to thing.
        const float notice = horizon * static_cast<float>(1.0 - (1.0 - _skill) * 0.8 * Chance(seen.id, 2));
        Weighed w;
        w.worth = seen.alongMin > notice ? 0.0f : Worth(seen);
        w.margin = seen.HalfWidth() + _view.CreatureRadius() + (seen.kind == Kind::Lethal ? LethalRoom : 0.0f);
        // Close to a bridge's rail the creature cannot move sideways at all: it keeps to the deck's middle.
        if (seen.kind == Kind::Bridge)
            w.margin = seen.HalfWidth() + RailReach;
        w.sweeping = seen.sweepSpeed > 0.3f;
        const float closing = std::max(speed - seen.alongSpeed, 0.5f);
        const float at[3] = {seen.alongMin, 0.5f * (seen.alongMin + seen.alongMax), seen.alongMax};
        for (int i = 0; i < 3; ++i)
            w.reach[i] = std::max(at[i], 0.0f) / closing;
        // Nearer things count more: there is still time to go back for what comes later.
        w.worth /= 1.0f + std::max(seen.alongMin, 0.0f) / 20.0f;
        _weighed.push_back(w);
    }
    float best = -1e30f, bestLateral = _targetLateral;
    for (int c = 0; c < Candidates; ++c) {
        const float target = halfWidth * EdgeShare * (2.0f * static_cast<float>(c) / (Candidates - 1) - 1.0f);
        // Staying on course and the road's middle win ties.
        float score = -0.02f * std::fabs(target - _targetLateral) - 0.01f * std::fabs(target);
        for (std::size_t i = 0; i < _weighed.size(); ++i) {
            const Weighed& w = _weighed[i];
            if (w.worth == 0.0f)
                continue;
            const TrackView::Seen& seen = _view.Objects()[i];
            // A harm counts in full when touched and in part on a near miss, where a course may be off; a pick
            // counts only when it is surely touched.
            float touch = 0.0f;
            for (float t : w.reach) {
                const float x = target + (from - target) * std::exp(-rate * t);
                const float d = std::fabs(x - seen.LateralIn(t));
                if (w.worth > 0.0f) {
                    touch = std::max(touch, d < w.margin - SureTouch ? 1.0f : 0.0f);
                    continue;
                }
                const float soft = NearMiss + (w.sweeping ? Uncertainty * seen.sweepSpeed * t : 0.0f);
                touch = std::max(touch, std::clamp((w.margin + soft - d) / soft, 0.0f, 1.0f));
            }
            score += w.worth * touch;
        }
        if (score > best) {
            best = score;
            bestLateral = target;
        }
    }
    return bestLateral;
}

void AutoplayBot::Steer() {
    if (!_movement)
        _movement = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::MovementData>();
    if (!_movement || !_view.Look(40.0f))
        return;
    const float now = Engine::Time::GetTime();
    if (--_framesToReplan <= 0) {
        _framesToReplan = 1 + static_cast<int>((1.0f - _skill) * 10.0f);
        _targetLateral = ChooseLateral();
    }
    if (now >= _nextAimChange) {
        _aimError = static_cast<float>((NextRandom() * 2.0 - 1.0) * (1.0 - _skill) * 0.7);
        _nextAimChange = now + 0.6f;
    }
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    const float halfWidth = std::max(_view.HalfTrackWidth(), 0.1f);
    const float wanted = std::clamp((_targetLateral + _aimError) / halfWidth, -1.0f, 1.0f);
    // A screen's width of drag moves the steering by about one; what the last drag did tells the drag panel's
    // real gain.
    const float steering = _movement->SidewaysDelta();
    if (std::fabs(_lastDrag) > 4.0f && std::fabs(steering) < 0.99f) {
        const float gain = (steering - _steeringBefore) * w / _lastDrag;
        if (gain > 0.1f && gain < 10.0f)
            _dragGain = gain;
    }
    _lastDrag = 0.0f;
    _steeringBefore = steering;
    float dx = (wanted - steering) * w / _dragGain;
    const float threshold = Engine::EventSystem::GetDragThreshold() + 2.0f;
    if (!_down) {
        // Put the finger down where there is room to drag the way it has to go.
        const float x = std::fabs(dx) < threshold ? 0.5f : (dx > 0.0f ? 0.15f : 0.85f);
        Press({w * x, h * SteeringHeight});
        return;
    }
    if (!_dragStarted) {
        // The drag starts past the panel's threshold; until then the creature holds its line.
        dx = std::copysign(std::max(std::fabs(dx), threshold), dx == 0.0f ? 1.0f : dx);
        _dragStarted = true;
    }
    const float fingerSpeed = (1.5f + 3.5f * _skill) * w * Engine::Time::DeltaTime();
    dx = std::clamp(dx, -fingerSpeed, fingerSpeed);
    if (std::fabs(dx) < 0.5f)
        return;
    const float lo = w * EdgeMargin, hi = w * (1.0f - EdgeMargin);
    const float x = std::clamp(_pointer.x + dx, lo, hi);
    if (x == _pointer.x) {
        // At the screen's edge: lift the finger and put it down again with room to go on.
        Release();
        return;
    }
    _lastDrag = x - _pointer.x;
    MoveTo({x, _pointer.y});
}

} // namespace App
