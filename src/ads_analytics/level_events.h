// The level reports: one component per game state that reports its event when the state is launched.
#pragma once

#include <string>

#include "ads_analytics/finish_sent.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/core/behaviour.h"

namespace SDK::Events {

/// Only one "level_finish" goes out per scene load: whichever of the reports (or the boss battle's own) comes first
/// sets the `FinishSent` on this object, and the others then skip theirs.
class LevelEventBase : public Engine::Behaviour {
public:
    void Construct(Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                   Core::Game::GameStateBehavior* gameStateBehavior);

    /// Subscribes the report to the state's launch; the states' cursor is not moved.
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual std::string EventName() const = 0;
    /// "level_number" and "level_loop"; an empty result suppresses the report.
    virtual AnalyticsSdk::Parameters CreateParameters() const;
    virtual Core::Game::GameState* FindState(const Core::Game::GameStateBehavior& states) const = 0;
    const Core::Game::GameStateBehavior* States() const { return _stateBehavior.Get(); }

private:
    static const Reflect::Registrar _registration;

    void ReportEvent();

    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<Core::Game::GameStateBehavior> _stateBehavior;
    Core::Game::GameState* _subscribed = nullptr;
};

/// The state a level event listens to.
template <class TState>
class LevelEvent : public LevelEventBase {
protected:
    Core::Game::GameState* FindState(const Core::Game::GameStateBehavior& states) const override {
        TState* state = nullptr;
        states.TryFindState(state);
        return state;
    }
};

/// "level_start" when Play is launched.
class LevelStartedEvent final : public LevelEvent<Core::Game::PlayGameState> {
protected:
    std::string EventName() const override { return "level_start"; }

private:
    static const Reflect::Registrar _registration;
};

/// "level_finish" with "result" = "win" when Win is launched.
class LevelCompletedEvent final : public LevelEvent<Core::Game::WinGameState> {
protected:
    std::string EventName() const override { return "level_finish"; }
    AnalyticsSdk::Parameters CreateParameters() const override;

private:
    static const Reflect::Registrar _registration;
};

/// "level_finish" with "result" = {"lose": reason} when Lose is launched.
class LevelFailedEvent final : public LevelEvent<Core::Game::LoseGameState> {
protected:
    std::string EventName() const override { return "level_finish"; }
    AnalyticsSdk::Parameters CreateParameters() const override;

private:
    static const Reflect::Registrar _registration;
};

/// "level_finish" with "result" = the lose reason ("none" unless a loss was continued) when Finish is launched.
class LevelFinishedEvent final : public LevelEvent<Core::Game::FinishGameState> {
protected:
    std::string EventName() const override { return "level_finish"; }
    AnalyticsSdk::Parameters CreateParameters() const override;

private:
    static const Reflect::Registrar _registration;
};

/// The lose reason as the reports spell it: the enumeration's name in lower case ("boss", "fall", ...).
std::string LoseReasonName(Core::Game::LoseGameState::LoseReason reason);

} // namespace SDK::Events
