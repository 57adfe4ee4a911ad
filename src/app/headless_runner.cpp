// The headless run.
#include "app/headless_runner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/scene_dump.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/application/application.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/settings/sqlite_settings_store.h"
#include "platform/engine/ui/text.h"
#include "platform/haptics/haptic_player.h"

namespace App {
namespace {

using nlohmann::json;

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "evorun";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "evorun";
}

bool WriteJson(const std::string& path, const json& value) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << "\n";
    if (!out) {
        Engine::Debug::LogError("Could not write " + path);
        return false;
    }
    return true;
}

json HapticsJson() {
    json requests = json::array();
    for (const Haptics::HapticRequest& r : Haptics::HapticPlayer::Requests())
        for (const Reflect::EnumValue& v : Reflect::TypeOf<Haptics::HapticTypes>().EnumValues())
            if (v.value == static_cast<std::int64_t>(r.type))
                requests.push_back({{"type", v.name}, {"frame", r.frame}});
    return requests;
}

json AdsJson() {
    json calls = json::array();
    for (const AdsSdk::CallbackRecord& c : AdsSdk::AdMediation::History())
        calls.push_back({{"callback", c.name}, {"adUnit", c.adUnitId}, {"frame", c.frame}});
    return calls;
}

json AnalyticsJson() {
    json events = json::array();
    for (const AnalyticsSdk::AnalyticsEvent& e : AnalyticsSdk::AnalyticsService::Events())
        events.push_back({{"event", e.name}, {"parameters", json::parse(e.parameters.dump())}, {"frame", e.frame}});
    return events;
}

json SettingsJson() {
    json out = json::object();
    for (const Engine::SettingEntry& e : Engine::Settings::Store().Entries())
        std::visit(
            [&](const auto& v) {
                out[e.key] = {{"type", Engine::SettingKindName(e.Kind())}, {"value", v}};
            },
            e.value);
    return out;
}

const char* LevelName(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Warning:
        return "Warning";
    case Engine::LogLevel::Error:
        return "Error";
    default:
        return "Info";
    }
}

// Without a screen, what the UI texts show goes to the log whenever it changes (once a frame, after LateUpdate).
class UiTextTrace {
public:
    void Check() {
        _found.clear();
        Engine::SceneManager::FindObjectsOfType(_found);
        for (Engine::Text* text : _found) {
            if (!text->GetEnabled())
                continue;
            auto [it, added] = _shown.try_emplace(text->GetInstanceID(), text->GetText());
            if (!added && it->second == text->GetText())
                continue;
            it->second = text->GetText();
            if (!text->GetText().empty())
                Engine::Debug::Log("Text " + text->GetSceneObject()->Path() + ": " + text->GetText());
        }
    }

private:
    std::vector<Engine::Text*> _found;
    std::map<int, std::string> _shown;
};

} // namespace

int HeadlessRunner::Run(const RunOptions& options) {
    std::vector<std::string> gameStates;
    const std::string statePrefix = "GameState: ";
    int stateSink = Engine::Debug::AddSink([&](const Engine::LogEntry& e) {
        if (e.level == Engine::LogLevel::Info && e.message.rfind(statePrefix, 0) == 0)
            gameStates.push_back(e.message.substr(statePrefix.size()));
    });
    std::ofstream logFile;
    int logSink = -1;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "evorun: cannot write the log file %s\n", options.logFile.c_str());
            return 1;
        }
        logSink = Engine::Debug::AddSink([&](const Engine::LogEntry& e) {
            logFile << "[" << LevelName(e.level) << "] " << e.message;
            if (!e.context.empty())
                logFile << " (" << e.context << ")";
            logFile << "\n";
            logFile.flush();
        });
    }
    struct Cleanup {
        int a, b;
        ~Cleanup() {
            Engine::Debug::RemoveSink(a);
            if (b >= 0)
                Engine::Debug::RemoveSink(b);
        }
    } cleanup{stateSink, logSink};

    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Engine::Debug::LogError("Could not create the data directory " + dataDir.string() + ": " + ec.message());
        return 1;
    }
    Engine::Settings::SetStore(std::make_unique<Engine::SqliteSettingsStore>(dataDir / "settings.sqlite"));
    AnalyticsSdk::AnalyticsService::Start(dataDir);
    for (const Engine::SettingEntry& pref : options.prefs)
        Engine::Settings::Store().Set(pref.key, pref.value);

    Engine::Resources::SetRoot(options.ResourcesFolder());
    try {
        Engine::ProjectSettings::LoadFromResources();
    } catch (const Engine::LoadError& e) {
        Engine::Debug::LogError(e.what());
        return 1;
    }
    if (Engine::ProjectSettings::Current().Scenes().empty()) {
        Engine::Debug::LogError("project.json lists no scenes");
        return 1;
    }
    if (options.seed)
        Engine::Random::InitState(*options.seed);
    Engine::Application::SetPlaying(true);
    Engine::Application::SetUrlOpener([](const std::vector<std::string>& argv) {
        Engine::Debug::Log("OpenURL (headless, not opened): " + argv.back());
        return true;
    });
    Engine::Debug::ResetCounts();
    Engine::CallbackGuard::ResetCount();

    const float frameTime = options.frameTime.value_or(Engine::ProjectSettings::Current().FrameTime());
    int frames = 0;
    if (options.frames)
        frames = *options.frames;
    else
        frames = static_cast<int>(std::ceil(options.seconds.value_or(3.0) / frameTime - 1e-6));

    UiTextTrace trace;
    int traceHook = Engine::Runtime::AddHook(Engine::FramePhase::AfterLateUpdate, [&] { trace.Check(); });
    struct HookCleanup {
        int id;
        ~HookCleanup() { Engine::Runtime::RemoveHook(id); }
    } hookCleanup{traceHook};

    if (options.ads)
        AdsSdk::AdMediation::SetSimulation(*options.ads);
    if (options.screen)
        Engine::Screen::SetSize(options.screen->first, options.screen->second);
    if (options.safeArea)
        Engine::Screen::SetSafeArea(*options.safeArea);
    Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
    if (!Engine::SceneManager::LoadSceneImmediate(0) || (Engine::SceneManager::GetActiveScene().RootObjects().empty() &&
                                                         Engine::Debug::Count(Engine::LogLevel::Error) > 0)) {
        Engine::Debug::LogError("The bootstrap scene could not be loaded");
        Engine::Runtime::Reset();
        return 1;
    }
    double simulated = 0.0;
    for (int i = 0; i < frames; ++i) {
        Engine::Runtime::Step(frameTime);
        simulated += frameTime;
    }
    Engine::Settings::Save();
    AnalyticsSdk::AnalyticsService::SendBufferedEvents();

    int status = 0;
    if (!options.dumpSceneFile.empty() && !WriteJson(options.dumpSceneFile, SceneDump::Capture()))
        status = 1;
    if (!options.reportFile.empty()) {
        json report{{"settings", SettingsJson()},
                    {"gameStates", gameStates},
                    {"log",
                     {{"Info", Engine::Debug::Count(Engine::LogLevel::Info)},
                      {"Warning", Engine::Debug::Count(Engine::LogLevel::Warning)},
                      {"Error", Engine::Debug::Count(Engine::LogLevel::Error)}}},
                    {"exceptions", Engine::CallbackGuard::Count()},
                    {"analytics", AnalyticsJson()},
                    {"haptics", HapticsJson()},
                    {"ads", AdsJson()},
                    {"screen",
                     {{"width", Engine::Screen::Width()},
                      {"height", Engine::Screen::Height()},
                      {"safeArea",
                       {Engine::Screen::SafeArea().x, Engine::Screen::SafeArea().y, Engine::Screen::SafeArea().width,
                        Engine::Screen::SafeArea().height}}}},
                    {"frames", frames},
                    {"seconds", simulated}};
        if (!WriteJson(options.reportFile, report))
            status = 1;
    }
    // Tears every object and running routine down before the process ends.
    Engine::Runtime::Reset();
    return status;
}

} // namespace App
