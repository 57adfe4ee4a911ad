// Set-up, frame loop and tear-down of the headless game.
#include "app/headless_session.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/input_script_file.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/application/application.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/settings/sqlite_settings_store.h"
#include "tutorials/level_add_ons.h"

namespace App {
namespace {

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "evorun";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "evorun";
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

} // namespace

std::unique_ptr<HeadlessSession> HeadlessSession::Open(const RunOptions& options, FrameDriver* driver) {
    std::unique_ptr<HeadlessSession> session(new HeadlessSession(options, driver));
    if (!session->OpenLogFile() || !session->OpenDataFolder() || !session->LoadProject())
        return nullptr;
    session->StartPlatform();
    if (!session->PlanFrames())
        return nullptr;
    session->QueueInputScript();
    session->InstallFrameParticipants();
    session->ConfigureSdks();
    if (!session->LoadBootstrapScene())
        return nullptr;
    return session;
}

HeadlessSession::~HeadlessSession() {
    // Objects and routines go first, while the log sink and the frame hooks still see their last words.
    Engine::Runtime::Reset();
}

bool HeadlessSession::OpenLogFile() {
    if (_options.logFile.empty())
        return true;
    _logFile.open(_options.logFile, std::ios::binary | std::ios::trunc);
    if (!_logFile) {
        std::fprintf(stderr, "evorun: cannot write the log file %s\n", _options.logFile.c_str());
        return false;
    }
    _logSink.emplace([this](const Engine::LogEntry& e) {
        _logFile << "[" << LevelName(e.level) << "] " << e.message;
        if (!e.context.empty())
            _logFile << " (" << e.context << ")";
        _logFile << "\n";
        _logFile.flush();
    });
    return true;
}

// The settings store and the analytics log live in the data folder; `--pref` values land before the first frame.
bool HeadlessSession::OpenDataFolder() {
    const std::filesystem::path dataDir =
        _options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(_options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Engine::Debug::LogError("Could not create the data directory " + dataDir.string() + ": " + ec.message());
        return false;
    }
    Engine::Settings::SetStore(std::make_unique<Engine::SqliteSettingsStore>(dataDir / "settings.sqlite"));
    AnalyticsSdk::AnalyticsService::Start(dataDir);
    for (const Engine::SettingEntry& pref : _options.prefs)
        Engine::Settings::Store().Set(pref.key, pref.value);
    return true;
}

bool HeadlessSession::LoadProject() {
    Engine::Resources::SetRoot(_options.ResourcesFolder());
    try {
        Engine::ProjectSettings::LoadFromResources();
    } catch (const Engine::LoadError& e) {
        Engine::Debug::LogError(e.what());
        return false;
    }
    if (Engine::ProjectSettings::Current().Scenes().empty()) {
        Engine::Debug::LogError("project.json lists no scenes");
        return false;
    }
    return true;
}

// From here on the log counts belong to the run the report describes.
void HeadlessSession::StartPlatform() {
    if (_options.seed)
        Engine::Random::InitState(*_options.seed);
    Engine::Application::SetPlaying(true);
    Engine::Application::SetDeveloperBuild(_options.dev || Engine::ProjectSettings::Current().DeveloperBuild());
    Engine::Application::SetUrlOpener([](const std::vector<std::string>& argv) {
        Engine::Debug::Log("OpenURL (headless, not opened): " + argv.back());
        return true;
    });
    Engine::Debug::ResetCounts();
    Engine::CallbackGuard::ResetCount();
}

// The frame time may come from project.json, so the count is checked again here.
bool HeadlessSession::PlanFrames() {
    _frameTime = _options.frameTime.value_or(Engine::ProjectSettings::Current().FrameTime());
    try {
        _frames = _options.PlannedFrames(_frameTime);
    } catch (const std::invalid_argument& e) {
        Engine::Debug::LogError(std::string("evorun: ") + e.what() + " (the frame time of project.json)");
        return false;
    }
    return true;
}

// The scripted pointer steps, played by the engine's scripted input from the first frame on.
void HeadlessSession::QueueInputScript() {
    if (!_options.inputFile.empty())
        InputScriptFile::Read(_options.inputFile).Queue(_frameTime);
}

// What drives and watches the game every frame besides the engine itself: the UI text trace, the autoplay bot and
// the pointer recorder, each with its own frame hook owned by the session.
void HeadlessSession::InstallFrameParticipants() {
    _textTraceHook.emplace(Engine::FramePhase::AfterLateUpdate, [this] { _textTrace.Check(); });
    if (_options.autoplay)
        _bot.emplace(*_options.autoplay, static_cast<std::uint32_t>(_options.seed.value_or(0)));
    if (!_options.recordFile.empty())
        _recorder.emplace();
}

// The simulated outside world: the ad network and the device's screen.
void HeadlessSession::ConfigureSdks() {
    Core::LevelSystem::LevelAddOns::SetTutorialsSkipped(_options.skipTutorials);
    if (_options.ads)
        AdsSdk::AdMediation::SetSimulation(*_options.ads);
    if (_options.screen)
        Engine::Screen::SetSize(_options.screen->first, _options.screen->second);
    if (_options.safeArea)
        Engine::Screen::SetSafeArea(*_options.safeArea);
}

bool HeadlessSession::LoadBootstrapScene() {
    if (_driver)
        _driver->BeforeLoad();
    Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
    if (!Engine::SceneManager::LoadSceneImmediate(0) || (Engine::SceneManager::GetActiveScene().RootObjects().empty() &&
                                                         Engine::Debug::Count(Engine::LogLevel::Error) > 0)) {
        Engine::Debug::LogError("The bootstrap scene could not be loaded");
        return false;
    }
    return true;
}

void HeadlessSession::Run(const std::function<bool()>& stop) {
    if (_driver) {
        // A window runs until it is closed unless the length of the run was given.
        const bool bounded = _options.frames || _options.seconds || !_options.screenshotFile.empty();
        std::tie(_frames, _seconds) = _driver->Run(bounded ? std::optional<int>(_frames) : std::nullopt, _frameTime);
    } else {
        for (int i = 0; i < _frames; ++i) {
            Engine::Runtime::Step(_frameTime);
            _seconds += _frameTime;
            if (stop && stop()) {
                _frames = i + 1;
                break;
            }
        }
    }
    Engine::Settings::Save();
    AnalyticsSdk::AnalyticsService::SendBufferedEvents();
}

} // namespace App
