// A clean engine with helpers that build canvases, rects and screens in code and set authored fields.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/reflect/type.h"
#include "screen_framework/screens/game_screen.h"
#include "screen_framework/screens/i_screen_listener.h"
#include "support/engine_fixture.h"

namespace ScreenTests {

/// Sets an authored field through its registration, as a scene file would.
template <class V>
void SetField(Reflect::Object* obj, const char* name, V value) {
    const Reflect::Field* field = obj->GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->address(field->declaringType->CastRaw(obj))) = value;
}

/// Records its notifications and asks to be awaited for `awaitFramesAfterClose` screen frames after a close.
class RecordingListener : public Engine::Behaviour, public Corvane::UI::Screens::IScreenListener {
public:
    bool ShouldBeAwaited() override { return framesLeft > 0; }
    void OnUpdate(Corvane::UI::Screens::GameScreen*, float deltaTime) override {
        ++updates;
        lastDelta = deltaTime;
        if (framesLeft > 0)
            --framesLeft;
    }
    void OnOpened(Corvane::UI::Screens::GameScreen*) override { trace.Add("opened"); }
    void OnClosed(Corvane::UI::Screens::GameScreen*) override {
        trace.Add("closed");
        framesLeft = awaitFramesAfterClose;
    }
    void OnClosedImmediately(Corvane::UI::Screens::GameScreen*) override {
        trace.Add("closedImmediately");
        framesLeft = 0;
    }

    TestSupport::Trace trace;
    int awaitFramesAfterClose = 0;
    int framesLeft = 0;
    int updates = 0;
    float lastDelta = 0.0f;

private:
    static const Reflect::Registrar _registration;
};

inline const Reflect::Registrar RecordingListener::_registration =
    Reflect::Class<RecordingListener>("ScreenTests::RecordingListener")
        .Base<Engine::Behaviour>()
        .Base<Corvane::UI::Screens::IScreenListener>();

class ScreenTest : public TestSupport::EngineTest {
protected:
    static Engine::SceneObject* MakeCanvas(const std::string& name = "Canvas") {
        Engine::SceneObject* obj = Engine::SceneObject::CreateWith<Engine::RectTransform>(name);
        obj->AddComponent<Engine::Canvas>();
        return obj;
    }
    static Engine::RectTransform* Rt(Engine::SceneObject* obj) {
        return static_cast<Engine::RectTransform*>(obj->GetTransform());
    }
    /// A child stretched over its parent.
    static Engine::SceneObject* MakeStretched(const std::string& name, Engine::SceneObject* parent) {
        Engine::SceneObject* obj = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
        Rt(obj)->Stretch();
        return obj;
    }
    /// A child centred on its parent's centre with the given size.
    static Engine::SceneObject* MakeCentred(const std::string& name, Engine::SceneObject* parent,
                                            Engine::Vector2 size) {
        Engine::SceneObject* obj = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
        Rt(obj)->SetSizeDelta(size);
        return obj;
    }
    /// A screen object (stretched) with a `GameScreen`; fields may be set before the surrounding batch closes.
    static Corvane::UI::Screens::GameScreen* MakeScreen(const std::string& name, Engine::SceneObject* parent) {
        return MakeStretched(name, parent)->AddComponent<Corvane::UI::Screens::GameScreen>();
    }
};

} // namespace ScreenTests
