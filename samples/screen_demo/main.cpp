// A headless walk through a screen: built in code, opened and closed with its scale and fade animations,
// its state, alpha and scale printed every 10 frames. Exits 0 when every step ended where it should.
#include <cmath>
#include <cstdio>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/frame/frame_participants.h"
#include "platform/reflect/type.h"
#include "screen_framework/animations/screen_canvas_group_alpha_animation.h"
#include "screen_framework/animations/screen_scale_animation.h"
#include "screen_framework/animations/tweeners/tween_data.h"
#include "screen_framework/easing/ease.h"
#include "screen_framework/screens/game_screen.h"

namespace {

using Corvane::UI::Animations::ScreenCanvasGroupAlphaAnimation;
using Corvane::UI::Animations::ScreenScaleAnimation;
using Corvane::UI::Animations::Tweeners::TweenData;
using Corvane::UI::Screens::GameScreen;

// Builds a small canvas, screen and panel in code, then steps the engine by hand at a fixed 1/60 s
// so that durations translate into frame counts. Author sets up the animation fields, Demo carries
// the objects and the running frame number, and Check gathers the results. The steps build on each
// other: open fully, close fully, then reopen and close before the opening is over.
constexpr float FrameTime = 1.0f / 60.0f;

/// Sets an authored field through its registration, as a scene file would.
template <class V>
void Author(Reflect::Object* obj, const char* name, V value) {
    // The name must be a field the object's type registers and V exactly that field's type, since
    // the address is cast straight to V*. The object is first cast to the type declaring the
    // field.
    const Reflect::Field* field = obj->GetType().FindField(name);
    *static_cast<V*>(field->address(field->declaringType->CastRaw(obj))) = value;
}

// The pointers are filled in by main and must all be set before Print or Run is called.
struct Demo {
    GameScreen* screen = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::CanvasGroup* group = nullptr;
    // Counts across all Run calls and is not reset between phases, so the printed numbers keep
    // rising.
    int frame = 0;

    void Print(const char* phase) const {
        const char* state = screen->IsOpened() ? "open" : "closed";
        std::printf("frame %3d  %-8s  screen %-6s  active %-3s  alpha %.3f  scale %.3f\n", frame, phase, state,
                    screen->GetSceneObject()->ActiveSelf() ? "yes" : "no", group->GetAlpha(),
                    panel->GetTransform()->LocalScale().x);
    }
    void Run(const char* phase, int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Runtime::Step(FrameTime);
            if (++frame % 10 == 0)
                Print(phase);
        }
    }
};

// Hands the result back so that main can collect it with &=; a failure is printed and the walk
// goes on to the later checks.
bool Check(bool ok, const char* what) {
    if (!ok)
        std::printf("FAILED: %s\n", what);
    return ok;
}

} // namespace

int main() {
    Frame::FrameParticipants::Install();
    Engine::Runtime::Reset();
    Demo demo;
    {
        Engine::WakeBatch batch;
        Engine::SceneObject* canvas = Engine::SceneObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject* screenObj = Engine::SceneObject::CreateWith<Engine::RectTransform>("Screen", canvas);
        static_cast<Engine::RectTransform*>(screenObj->GetTransform())->Stretch();
        demo.screen = screenObj->AddComponent<GameScreen>();
        auto* fade = screenObj->AddComponent<ScreenCanvasGroupAlphaAnimation>();
        TweenData quick;
        // Half a second is 30 frames; the rest of the tween data keeps its defaults.
        quick.Duration = 0.5f;
        Author(fade, "_closeData", quick);

        demo.panel = Engine::SceneObject::CreateWith<Engine::RectTransform>("Panel", screenObj);
        static_cast<Engine::RectTransform*>(demo.panel->GetTransform())->SetSizeDelta({600, 400});
        demo.panel->AddComponent<Engine::Image>();
        auto* grow = demo.panel->AddComponent<ScreenScaleAnimation>();
        TweenData back;
        back.Duration = 0.75f;
        // OutBack overshoots its target before settling, so the printed scale may pass 1 while the
        // panel opens.
        back.Ease = Corvane::Easing::Ease::OutBack;
        Author(grow, "_openData", back);
        Author(grow, "_closedState", Engine::Vector3(0, 0, 0));
    }
    // The group is looked up once the block above has closed; it is not added by hand there.
    demo.group = demo.screen->GetComponent<Engine::CanvasGroup>();

    bool ok = Check(!demo.screen->GetSceneObject()->ActiveSelf(), "the screen starts closed and inactive");
    ok &= Check(demo.group->GetAlpha() == 0.0f, "the screen starts transparent");
    demo.Print("start");

    demo.screen->Open();
    // 90 frames are 1.5 s, twice the panel's 0.75 s opening.
    demo.Run("opening", 90);
    ok &= Check(demo.screen->IsOpened(), "the screen is open");
    ok &= Check(std::fabs(demo.group->GetAlpha() - 1.0f) < 1e-4f, "the screen is opaque once open");
    ok &= Check(std::fabs(demo.panel->GetTransform()->LocalScale().x - 1.0f) < 1e-4f, "the panel is full size");

    // Paused game: the screen keeps animating on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    demo.screen->Close();
    // 30 frames cover about the fade's whole 0.5 s close, yet the screen must still be active; it
    // has to be off after 60 more.
    demo.Run("closing", 30);
    ok &= Check(demo.screen->GetSceneObject()->ActiveSelf(), "the screen waits for its close animations");
    demo.Run("closing", 60);
    ok &= Check(!demo.screen->GetSceneObject()->ActiveSelf(), "the screen is deactivated once they end");
    ok &= Check(demo.group->GetAlpha() == 0.0f, "the screen ends transparent");
    ok &= Check(demo.panel->GetTransform()->LocalScale().x == 0.0f, "the panel ends at scale 0");

    // Time scale is still 0 here, so this opening runs on unscaled time too. Its 30 frames stop
    // short of the panel's 0.75 s, which makes the next Close interrupt it.
    demo.screen->Open();
    demo.Run("reopen", 30);
    demo.screen->Close();
    demo.Run("closing", 90);
    ok &= Check(!demo.screen->GetSceneObject()->ActiveSelf(), "a close half-way through opening ends closed");

    std::printf("%s\n", ok ? "screen demo: ok" : "screen demo: FAILED");
    Engine::Runtime::Reset();
    return ok ? 0 : 1;
}
