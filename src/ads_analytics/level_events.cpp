// The level reports.
#include "ads_analytics/level_events.h"

#include <cctype>

#include "ads_analytics/analytics.h"
#include "progress_store/data.h"

namespace SDK::Events {

// Sends a level report when a game state is launched. OnEnable asks the subclass for its state
// through FindState and subscribes ReportEvent to that state's launch. On launch, ReportEvent
// takes the name and parameters from the subclass, passes them to Analytics and, for
// "level_finish", keeps the shared FinishSent flag. Construct has to run before OnEnable, since
// without the state component nothing is subscribed.
const Reflect::Registrar LevelEventBase::_registration = Reflect::Class<LevelEventBase>("SDK::Events::LevelEventBase")
                                                             .Base<Engine::Behaviour>()
                                                             .Method("Construct", &LevelEventBase::Construct);
const Reflect::Registrar LevelStartedEvent::_registration =
    Reflect::Class<LevelStartedEvent>("SDK::Events::LevelStartedEvent").Base<LevelEventBase>();
const Reflect::Registrar LevelCompletedEvent::_registration =
    Reflect::Class<LevelCompletedEvent>("SDK::Events::LevelCompletedEvent").Base<LevelEventBase>();
const Reflect::Registrar LevelFailedEvent::_registration =
    Reflect::Class<LevelFailedEvent>("SDK::Events::LevelFailedEvent").Base<LevelEventBase>();
const Reflect::Registrar LevelFinishedEvent::_registration =
    Reflect::Class<LevelFinishedEvent>("SDK::Events::LevelFinishedEvent").Base<LevelEventBase>();

namespace {

using Core::Game::LoseGameState;

// Reads the reason from the Lose state whichever state is being launched, so the Finish report can
// use it too. Without a state component or a Lose state the result is None.
LoseGameState::LoseReason CurrentReason(const Core::Game::GameStateBehavior* states) {
    LoseGameState* lose = nullptr;
    if (states && states->TryFindState(lose))
        return lose->Reason;
    return LoseGameState::LoseReason::None;
}

} // namespace

// Looks the value up among the enumeration's reflected names. A value with no registered name
// comes back as its decimal number, so an unregistered 42 gives "42".
std::string LoseReasonName(LoseGameState::LoseReason reason) {
    const auto value = static_cast<std::int64_t>(reason);
    if (const Reflect::Type* type = Reflect::Type::Find(typeid(LoseGameState::LoseReason)))
        for (const Reflect::EnumValue& v : type->EnumValues())
            if (v.value == value) {
                // Lowercased in a copy, which leaves the reflected name as registered; the cast to
                // unsigned char is needed because tolower is undefined for negative values other
                // than EOF.
                std::string name = v.name;
                for (char& c : name)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return name;
            }
    return std::to_string(value);
}

void LevelEventBase::Construct(Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                               Core::Game::GameStateBehavior* gameStateBehavior) {
    _levelDeterminant = levelDeterminant;
    _stateBehavior = gameStateBehavior;
}

void LevelEventBase::OnEnable() {
    const Core::Game::GameStateBehavior* states = _stateBehavior.Get();
    if (!states || _subscribed)
        return;
    // Stays null when the state is not found, so a later enable searches again.
    _subscribed = FindState(*states);
    if (_subscribed)
        _subscribed->SubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelEventBase::ReportEvent));
}

void LevelEventBase::OnDisable() {
    // The states belong to the state component; once it is gone they are too.
    if (_subscribed && _stateBehavior)
        _subscribed->UnSubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelEventBase::ReportEvent));
    // Cleared in either case; a pointer left here would make the next OnEnable return without
    // subscribing.
    _subscribed = nullptr;
}

AnalyticsSdk::Parameters LevelEventBase::CreateParameters() const {
    const auto* determinant = _levelDeterminant.Get();
    const auto* iterator = determinant ? determinant->Iterator() : nullptr;
    // Level number 0 stands for a missing determinant or iterator; the loop count does not depend
    // on either.
    return {{"level_number", iterator ? iterator->LevelNumber() : 0},
            {"level_loop", Zeph::Data::Data::GetLevelsLoop()}};
}

void LevelEventBase::ReportEvent() {
    const std::string name = EventName();
    FinishSent* sent = GetComponent<FinishSent>();
    // Without a FinishSent on the object nothing is held back, and other events ignore the flag.
    if (name == "level_finish" && sent && sent->Sent)
        return;
    const AnalyticsSdk::Parameters parameters = CreateParameters();
    if (parameters.empty())
        return;
    Analytics::ReportEvent(name, parameters);
    // Set only after sending, so a report dropped for empty parameters does not use up the
    // attempt's single "level_finish".
    if (name == "level_finish" && sent)
        sent->Sent = true;
}

AnalyticsSdk::Parameters LevelCompletedEvent::CreateParameters() const {
    AnalyticsSdk::Parameters parameters = LevelEventBase::CreateParameters();
    parameters["result"] = "win";
    return parameters;
}

AnalyticsSdk::Parameters LevelFailedEvent::CreateParameters() const {
    AnalyticsSdk::Parameters parameters = LevelEventBase::CreateParameters();
    parameters["result"] = {{"lose", LoseReasonName(CurrentReason(States()))}};
    return parameters;
}

AnalyticsSdk::Parameters LevelFinishedEvent::CreateParameters() const {
    AnalyticsSdk::Parameters parameters = LevelEventBase::CreateParameters();
    // A plain string here, where LevelFailedEvent nests the same name under "lose".
    parameters["result"] = LoseReasonName(CurrentReason(States()));
    return parameters;
}

} // namespace SDK::Events
