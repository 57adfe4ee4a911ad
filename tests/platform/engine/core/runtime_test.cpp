// The frame: every phase, callback pass and routine wait in the order one frame runs them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;
Calls calls;

class FrameProbe : public Engine::Behaviour {
public:
    void Start() override { calls.push_back("Start"); }
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override {
        calls.push_back("LateUpdate");
        Engine::SceneObject::Destroy(GetSceneObject());
    }
    void OnDisable() override { calls.push_back("OnDisable"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void Delayed() { calls.push_back("delayed call"); }

    Engine::Routine Wait(auto wait, std::string name) {
        co_await wait;
        calls.push_back(name);
    }

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar FrameProbe::_registration = Reflect::Class<FrameProbe>().Base<Engine::Behaviour>();

class FrameTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    void TearDown() override {
        for (int id : hooks)
            Engine::Runtime::RemoveHook(id);
        EngineTest::TearDown();
    }
    void Hook(Engine::FramePhase phase, std::string name) {
        hooks.push_back(Engine::Runtime::AddHook(phase, [name] { calls.push_back(name); }));
    }
    std::vector<int> hooks;
};

TEST_F(FrameTest, PhasesCallbacksAndRoutineWaitsRunInFrameOrder) {
    using Engine::FramePhase;
    Hook(FramePhase::FixedStep, "FixedStep phase");
    Hook(FramePhase::BeforeInput, "BeforeInput phase");
    Hook(FramePhase::Input, "Input phase");
    Hook(FramePhase::AfterRoutines, "AfterRoutines phase");
    Hook(FramePhase::AfterLateUpdate, "AfterLateUpdate phase");
    Hook(FramePhase::Render, "Render phase");
    Hook(FramePhase::FrameEnd, "FrameEnd phase");
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<FrameProbe>();
    probe->StartRoutine(probe->Wait(Engine::EndOfFrame{}, "end-of-frame routine"));
    probe->StartRoutine(probe->Wait(Engine::NextFrame{}, "next-frame routine"));
    probe->StartRoutine(probe->Wait(Engine::FixedStep{}, "fixed-step routine"));
    probe->Invoke(&FrameProbe::Delayed, 0.0f);

    // One frame of exactly one fixed step.
    Step(1, Engine::Time::FixedDeltaTime());
    EXPECT_EQ(calls, (Calls{"Start", "FixedUpdate", "FixedStep phase", "fixed-step routine", "BeforeInput phase",
                            "Input phase", "Update", "next-frame routine", "delayed call", "AfterRoutines phase",
                            "LateUpdate", "AfterLateUpdate phase", "end-of-frame routine", "Render phase", "OnDisable",
                            "OnDestroy", "FrameEnd phase"}));
}

} // namespace
