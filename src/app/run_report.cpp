// The report's sections.
#include "app/run_report.h"

#include "app/battle_progress.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/application/application.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/settings/settings.h"
#include "platform/haptics/haptic_player.h"
#include "platform/reflect/type.h"

namespace App {
namespace {

using nlohmann::json;

// Gathers what happened during a run into one JSON object. A report listens for game-state
// launches from construction to destruction and keeps their names and lose reasons itself; the
// other sections are read from the engine's and SDKs' own records only when Build runs. It
// therefore sees only launches that happen while it exists. The player trace is optional and is
// filled by a frame hook between TracePlayer and Build.
json HapticsJson() {
    json requests = json::array();
    // The request holds only the enum's number, so the name comes from the reflected enumerators.
    // A number that matches no enumerator adds nothing to the array.
    for (const Haptics::HapticRequest& r : Haptics::HapticPlayer::Requests())
        for (const Reflect::EnumValue& v : Reflect::TypeOf<Haptics::HapticTypes>().EnumValues())
            if (v.value == static_cast<std::int64_t>(r.type))
                requests.push_back({{"type", v.name}, {"frame", r.frame}});
    return requests;
}

/// Every sound started, in order; a run with a sound device of its own has no record.
json SoundsJson() {
    // Recorder entries without the play flag are passed over, so this array can be shorter than
    // the recorder's list.
    json sounds = json::array();
    if (const Engine::RecordingAudioOutput* recorder = Engine::Audio::Recorder())
        for (const Engine::RecordingAudioOutput::Entry& e : recorder->Entries())
            if (e.play)
                sounds.push_back({{"clip", e.clip}, {"frame", e.frame}, {"pitch", e.pitch}, {"loop", e.loop}});
    return sounds;
}

json AdsJson() {
    json calls = json::array();
    for (const AdsSdk::CallbackRecord& c : AdsSdk::AdMediation::History())
        calls.push_back({{"callback", c.name}, {"adUnit", c.adUnitId}, {"frame", c.frame}});
    return calls;
}

json AnalyticsJson() {
    json events = json::array();
    // The parameters go through text, dumped and parsed again, so they appear in the report as
    // nested JSON and not as a quoted string.
    for (const AnalyticsSdk::AnalyticsEvent& e : AnalyticsSdk::AnalyticsService::Events())
        events.push_back({{"event", e.name}, {"parameters", json::parse(e.parameters.dump())}, {"frame", e.frame}});
    return events;
}

json SettingsJson() {
    json out = json::object();
    // The generic lambda is instantiated for each type the setting's variant can hold, so the
    // value keeps its own JSON type, with the kind's name beside it.
    for (const Engine::SettingEntry& e : Engine::Settings::Store().Entries())
        std::visit(
            [&](const auto& v) {
                out[e.key] = {{"type", Engine::SettingKindName(e.Kind())}, {"value", v}};
            },
            e.value);
    return out;
}

json LogCountsJson() {
    return {{"Info", Engine::Debug::Count(Engine::LogLevel::Info)},
            {"Warning", Engine::Debug::Count(Engine::LogLevel::Warning)},
            {"Error", Engine::Debug::Count(Engine::LogLevel::Error)}};
}

json ScreenJson() {
    // The four numbers become a JSON array in the order x, y, width, height, because nlohmann
    // builds an object only from pairs that start with a string.
    const Engine::Rect safe = Engine::Screen::SafeArea();
    return {{"width", Engine::Screen::Width()},
            {"height", Engine::Screen::Height()},
            {"safeArea", {safe.x, safe.y, safe.width, safe.height}}};
}

/// The name of the reason the scene's Lose state carries now, as data files spell it.
std::string CurrentLoseReason() {
    auto* states = Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
    Core::Game::LoseGameState* lose = nullptr;
    // A scene without the behaviour, or a behaviour without a Lose state, still gives an answer,
    // so the caller can store one reason for each launch.
    if (!states || !states->TryFindState(lose))
        return "None";
    const auto value = static_cast<std::int64_t>(lose->Reason);
    if (const Reflect::Type* type = Reflect::Type::Find(typeid(Core::Game::LoseGameState::LoseReason)))
        for (const Reflect::EnumValue& v : type->EnumValues())
            if (v.value == value)
                return v.name;
    // Reached when the enum has no reflected type or the value has no enumerator: a value of 7
    // without a name is reported as "7".
    return std::to_string(value);
}

} // namespace

// The delegate is a member so that the destructor can unsubscribe the same one. It captures this,
// which is why a report must stay where it was built.
RunReport::RunReport() : _onLaunched([this](std::string_view name) { OnGameStateLaunched(name); }) {
    Core::Game::GameState::AnyLaunched().Subscribe(_onLaunched);
}

// Without this, a launch after the report is gone would call into a destroyed object.
RunReport::~RunReport() {
    Core::Game::GameState::AnyLaunched().Unsubscribe(_onLaunched);
}

// The reason is read at the launch itself, since a later loss could replace it. Launches of Play,
// Lose, Play, Lose leave four names and two reasons.
void RunReport::OnGameStateLaunched(std::string_view name) {
    _gameStates.emplace_back(name);
    if (name == "Lose")
        _loseReasons.push_back(CurrentLoseReason());
}

nlohmann::json RunReport::Build(int frames, double seconds) const {
    nlohmann::json report{{"settings", SettingsJson()},
                          {"gameStates", _gameStates},
                          {"loseReasons", _loseReasons},
                          {"log", LogCountsJson()},
                          {"exceptions", Engine::CallbackGuard::Count()},
                          {"analytics", AnalyticsJson()},
                          {"haptics", HapticsJson()},
                          {"sounds", SoundsJson()},
                          {"ads", AdsJson()},
                          {"screen", ScreenJson()},
                          {"player", PlayerProgress::Capture()},
                          {"battle", BattleProgress::Capture()},
                          {"developerTools", Engine::Application::IsDeveloperBuild()},
                          {"frames", frames},
                          {"seconds", seconds}};
    // The key is absent, not empty, when TracePlayer was never called.
    if (_playerTrace)
        report["playerTrace"] = _playerTrace->Trace();
    return report;
}

void RunReport::TracePlayer(int everyFrames) {
    // The tracer must exist before the hook that dereferences it. It is also declared first in the
    // class, so on destruction the hook is removed before the tracer goes. A second call starts a
    // new trace and replaces the hook.
    _playerTrace.emplace(everyFrames);
    _playerTraceHook.emplace(Engine::FramePhase::AfterLateUpdate, [this] { _playerTrace->Check(); });
}

} // namespace App
