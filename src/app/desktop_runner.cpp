// The game in a window.
#include "app/desktop_runner.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/frame_driver.h"
#include "app/gizmo_lines.h"
#include "app/headless_runner.h"
#include "app/keyboard_controls.h"
#include "automaton/editor_utils/gizmos.h"
#include "desktop/ad_overlay.h"
#include "desktop/audio_device.h"
#include "desktop/controller_rumble.h"
#include "desktop/offscreen_context.h"
#include "desktop/png_file.h"
#include "desktop/scene_renderer.h"
#include "desktop/window.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/application/application.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/screen/screen.h"
#include "platform/haptics/haptic_player.h"

namespace App {
namespace {

constexpr double FallbackFrameSeconds = 1.0 / 60.0;

class WindowDriver final : public FrameDriver {
public:
    /// Exactly one of `window` and `offscreen` holds the current context; a picture drawn offscreen takes the size
    /// the window would have had.
    WindowDriver(const RunOptions& options, std::unique_ptr<Desktop::Window> window,
                 std::unique_ptr<Desktop::OffscreenContext> offscreen, std::unique_ptr<Desktop::SceneRenderer> renderer)
        : _options(options), _window(std::move(window)), _offscreen(std::move(offscreen)),
          _renderer(std::move(renderer)), _keys(options.dev) {
        if (!_window)
            return;
        _window->SetKeyHandler([this](int key, bool down) {
            // Under the ad the game hears no presses (a Space would tap it the moment the ad is gone); releases
            // still reach it, so that a key held into the ad is let go, and the window keeps F11.
            if (down && _ad.Active())
                return key != KeyboardControls::SdlKey(Engine::KeyCode::F11);
            return _keys.OnKey(key, down);
        });
        // Scripted pointer steps are window clicks here: they reach the game through the window's own mapping.
        Engine::InputScript::SetPointerRoute(
            [this](bool pressed, Engine::Vector2 at) { _window->DeliverPointer(pressed, at.x, at.y); });
        // And scripted keys are the keyboard: Space taps, the arrows steer, P pauses, as a person's keys do.
        Engine::InputScript::SetKeyRoute([this](Engine::KeyCode key, bool down) {
            if (const int sdlKey = KeyboardControls::SdlKey(key))
                _window->DeliverKey(sdlKey, down);
        });
    }

    ~WindowDriver() override {
        if (_hook >= 0)
            Engine::Runtime::RemoveHook(_hook);
        if (_gizmos) {
            Corvane::FSA::EditorUtils::Gizmos::SetDrawer(nullptr);
            _renderer->SetLines(nullptr);
        }
        Engine::InputScript::SetPointerRoute({});
        Engine::InputScript::SetKeyRoute({});
        AdsSdk::AdMediation::SetPresenter({});
        if (_rumble)
            Haptics::HapticPlayer::SetOutput(nullptr);
        // The engine lets go of the device before it closes.
        if (_audio)
            Engine::Audio::SetOutput(std::make_shared<Engine::RecordingAudioOutput>());
        // The renderer's GL objects go before the context that holds them.
        _renderer.reset();
        _window.reset();
        _offscreen.reset();
    }

    void BeforeLoad() override {
        FollowWindowSize();
        if (!_window)
            return;
        // Rewarded ads play as the placeholder overlay, and end as the person (or the script) chooses.
        _renderer->Ui().SetOverlay(&_ad, Clock());
        AdsSdk::AdMediation::SetPresenter([this](const std::string& adUnitId, float seconds) {
            _ad.Show(adUnitId, seconds, Clock());
            _window->SetPointerCapture([this](bool pressed, float x, float y) {
                _ad.OnPointer(pressed, {x, y}, Clock());
            });
        });
        // A picture is silent; a window plays sound where there is a device, and says once when there is none.
        if (!_options.screenshotFile.empty())
            return;
        std::string error;
        _audio = Desktop::AudioDevice::Open(error);
        if (_audio)
            Engine::Audio::SetOutput(_audio);
        else
            Engine::Debug::Log("No sound device: the game runs silent (" + error + ")");
        _keys.SetAudio(_audio.get());
        _rumble = std::make_unique<Desktop::ControllerRumble>();
        Haptics::HapticPlayer::SetOutput(_rumble.get());
    }

    std::pair<int, double> Run(std::optional<int> frames, float frameTime) override {
        const bool screenshot = !_options.screenshotFile.empty();
        // The developer's view draws the gizmos of the scene (the track's edges, the element slots) over it.
        if (Engine::Application::IsDeveloperBuild()) {
            _gizmos = std::make_unique<GizmoLines>();
            Corvane::FSA::EditorUtils::Gizmos::SetDrawer(_gizmos.get());
            _renderer->SetLines(&_gizmos->Lines());
        }
        _hook = Engine::Runtime::AddHook(Engine::FramePhase::Render, [this] {
            if (!_drawThisFrame)
                return;
            if (_gizmos)
                _gizmos->Collect();
            _renderer->Render(Width(), Height());
        });
        int stepped = 0;
        // Frames of the run, those held under an ad included: a picture is taken of the frame asked for either way.
        int frame = 0;
        double simulated = 0.0;
        double last = Desktop::Window::Now();
        // In a window `--seconds` is time as the player lives it; `--frames` counts frames either way.
        const bool bySeconds = !screenshot && _options.seconds.has_value();
        while (bySeconds ? simulated < *_options.seconds : (!frames || frame < *frames)) {
            if ((_window && !_window->PollEvents()) || _keys.QuitRequested())
                break;
            FollowWindowSize();
            // The game is held under the ad as a phone holds it, until the person chooses how the ad ends. A
            // script goes on playing, into the ad's buttons; a picture's run counts the held frames on its clock.
            if (_window && ShowingAd()) {
                Engine::InputScript::PlayNextFrame();
                if (screenshot) {
                    ++frame;
                    _heldSeconds += frameTime;
                }
                last = Desktop::Window::Now();
                continue;
            }
            // A window in the background, or the pause key, holds the game as a phone in the background would:
            // no frames, and no lost time on return.
            if (!screenshot && _window)
                NoteBackground(!_window->HasFocus());
            if (!screenshot && _window && (!_window->HasFocus() || _keys.Paused())) {
                Present();
                Desktop::Window::SleepUntil(Desktop::Window::Now() + FallbackFrameSeconds);
                last = Desktop::Window::Now();
                continue;
            }
            float dt = frameTime;
            // A recorded run steps at the fixed frame time, so its recording replays headless state for state.
            if (!screenshot && _options.recordFile.empty()) {
                // Real frame time, as long as the engine allows for one frame.
                const double now = Desktop::Window::Now();
                dt = static_cast<float>(std::clamp(now - last, 0.0, double(Engine::Time::MaximumDeltaTime())));
                last = now;
                // The last frame of a timed run ends on the time asked for, however long the machine took over it.
                if (bySeconds)
                    dt = std::min(dt, static_cast<float>(*_options.seconds - simulated));
            }
            // A screenshot run draws only the frame it keeps.
            _drawThisFrame = !screenshot || (frames && frame + 1 == *frames);
            _keys.BeforeFrame(dt);
            Engine::Runtime::Step(dt);
            ++stepped;
            ++frame;
            simulated += dt;
            if (!screenshot) {
                Present();
                // Without vsync (a virtual display, a driver that refuses it) the loop would spin: keep to 60 a second.
                if (!_window->HasVsync())
                    Desktop::Window::SleepUntil(last + FallbackFrameSeconds);
            }
        }
        if (screenshot && frame == 0) {
            _drawThisFrame = true;
            _renderer->Render(Width(), Height());
        }
        return {stepped, simulated};
    }

    bool Finish() override {
        if (_options.screenshotFile.empty())
            return true;
        Desktop::RgbaImage image;
        _renderer->ReadPixels(image);
        std::string error;
        if (!Desktop::PngFile::Write(_options.screenshotFile, image, error)) {
            Engine::Debug::LogError("The screenshot could not be written: " + error);
            return false;
        }
        Engine::Debug::Log("Screenshot written to " + _options.screenshotFile);
        return true;
    }

private:
    /// Says once when the window goes to the background and once when it is back, with the frame the game holds at.
    void NoteBackground(bool background) {
        if (background == _inBackground)
            return;
        _inBackground = background;
        const std::string frame = std::to_string(Engine::Time::FrameCount());
        Engine::Debug::Log(background ? "In the background: the game holds at frame " + frame
                                      : "In front again: the game goes on from frame " + frame);
    }
    /// What the ad's countdown reads: real seconds in a window, the run's own in a picture's run (the same every run).
    double Clock() const {
        return _options.screenshotFile.empty() ? Desktop::Window::Now() : Engine::Time::UnscaledTime() + _heldSeconds;
    }
    int Width() const { return _window ? _window->DrawableWidth() : _options.window.first; }
    int Height() const { return _window ? _window->DrawableHeight() : _options.window.second; }

    /// Draws the ad over the held game and waits a frame; false once there is no ad (again), its choice passed on.
    bool ShowingAd() {
        if (const std::optional<Desktop::AdOverlay::Choice> choice = _ad.TakeChoice()) {
            using Desktop::AdOverlay;
            const AdsSdk::ShowOutcome outcome =
                *choice == AdOverlay::Choice::Reward ? AdsSdk::ShowOutcome::RewardThenHidden
                : *choice == AdOverlay::Choice::Skip ? AdsSdk::ShowOutcome::HiddenWithoutReward
                                                     : AdsSdk::ShowOutcome::DisplayFailed;
            _window->SetPointerCapture({});
            AdsSdk::AdMediation::EndPresentedAd(_ad.AdUnitId(), outcome);
            return false;
        }
        if (!_ad.Active())
            return false;
        _ad.SetScreen(Width(), Height());
        AutoplayAnswersAd();
        _renderer->Ui().SetOverlay(&_ad, Clock());
        _renderer->Render(Width(), Height());
        if (_options.screenshotFile.empty()) {
            Present();
            Desktop::Window::SleepUntil(Desktop::Window::Now() + FallbackFrameSeconds);
        }
        return true;
    }

    /// The bot watches a rewarded ad as a viewer would, to the end of its countdown, then presses the button of the
    /// outcome `--ads` gives (the claim, the skip or the failure), as it does headless; a person's choice stays theirs.
    void AutoplayAnswersAd() {
        if (!_options.autoplay || _ad.SecondsLeft(Clock()) > 0)
            return;
        const Desktop::AdOverlay::Layout& layout = _ad.CurrentLayout();
        const AdsSdk::ShowOutcome outcome = AdsSdk::AdMediation::GetSimulation().showOutcome;
        const Engine::Rect& button = outcome == AdsSdk::ShowOutcome::RewardThenHidden      ? layout.close
                                     : outcome == AdsSdk::ShowOutcome::HiddenWithoutReward ? layout.skip
                                                                                           : layout.fail;
        _ad.OnPointer(true, button.Center(), Clock());
        _ad.OnPointer(false, button.Center(), Clock());
    }

    void FollowWindowSize() {
        const int w = Width(), h = Height();
        // An explicit --screen keeps the game's screen whatever the window's size.
        if (!_options.screen && (w != Engine::Screen::Width() || h != Engine::Screen::Height()))
            Engine::Screen::SetSize(w, h);
    }

    void Present() {
        _renderer->PresentToWindow();
        _window->Present();
    }

    const RunOptions& _options;
    std::unique_ptr<Desktop::Window> _window;
    std::unique_ptr<Desktop::OffscreenContext> _offscreen;
    std::unique_ptr<Desktop::SceneRenderer> _renderer;
    KeyboardControls _keys;
    Desktop::AdOverlay _ad;
    std::shared_ptr<Desktop::AudioDevice> _audio;
    std::unique_ptr<Desktop::ControllerRumble> _rumble;
    std::unique_ptr<GizmoLines> _gizmos;
    int _hook = -1;
    bool _drawThisFrame = true;
    bool _inBackground = false;
    /// Seconds a picture's run spent held under an ad.
    double _heldSeconds = 0.0;
};

} // namespace

int DesktopRunner::Run(const RunOptions& options) {
    const bool screenshot = !options.screenshotFile.empty();
    Desktop::WindowOptions windowOptions;
    windowOptions.width = options.window.first;
    windowOptions.height = options.window.second;
    windowOptions.fullscreen = options.fullscreen && !screenshot;
    windowOptions.hidden = screenshot;
    windowOptions.vsync = !screenshot;
    std::string error;
    std::unique_ptr<Desktop::Window> window = Desktop::Window::Open(windowOptions, error);
    std::unique_ptr<Desktop::OffscreenContext> offscreen;
    // A picture needs no screen: without a window it is drawn in a context of its own.
    if (!window && screenshot) {
        std::string offscreenError;
        offscreen = Desktop::OffscreenContext::Open(offscreenError);
        if (!offscreen)
            error += "; " + offscreenError;
    }
    std::unique_ptr<Desktop::SceneRenderer> renderer;
    if (window || offscreen) {
        try {
            renderer = std::make_unique<Desktop::SceneRenderer>();
            renderer->SetUi(!options.hideUi);
        } catch (const std::runtime_error& e) {
            error = std::string("the renderer could not start: ") + e.what();
            window.reset();
            offscreen.reset();
        }
    }
    if (!renderer) {
        if (screenshot) {
            std::fprintf(stderr, "evorun: no OpenGL context for the screenshot: %s\n", error.c_str());
            return NoGraphicsStatus;
        }
        std::fprintf(stderr, "evorun: %s; running the headless game\n", error.c_str());
        return HeadlessRunner::Run(options);
    }
    WindowDriver driver(options, std::move(window), std::move(offscreen), std::move(renderer));
    return HeadlessRunner::Run(options, &driver);
}

} // namespace App
