// The sample easy automaton scene in resources/: loaded from its file and driven through the debugger.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/authoring.h"
#include "automaton/easy/easy_fsa.h"
#include "automaton/easy/easy_fsa_debugger.h"
#include "automaton/easy/easy_fsa_logger.h"
#include "automaton/easy/easy_state.h"
#include "automaton/easy/easy_trigger.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA::Components::Easy;

// Loads an automaton scene and its trigger assets from JSON files and plays it from the first
// frame to its terminal stop. The set-up points the resource root at the source tree, since all
// paths used here are relative to it. The test first checks the loaded structure, then fires
// triggers through the scene's own debugger, checking state and banner after each. Finally it
// compares the whole log, so the order in which the components react is part of what is tested.
class EasyFsaSampleSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        Engine::Resources::SetRoot(std::string(EVORUN_SOURCE_DIR) + "/resources");
    }

    // A failed load is recorded under its file name but still returns null, so the caller has to
    // assert the pointers before using them.
    static EasyTrigger* Trigger(const std::string& name) {
        auto* trigger = Engine::Resources::Load<EasyTrigger>("samples/easy_fsa/" + name + ".asset.json");
        EXPECT_NE(trigger, nullptr) << name;
        return trigger;
    }

    // Gives null both when the automaton has no such child and when the child has no EasyState;
    // the caller asserts all three states together.
    static EasyState* State(Engine::SceneObject* automaton, std::string_view child) {
        Engine::Transform* found = automaton->GetTransform()->Find(child);
        return found ? found->GetSceneObject()->GetComponent<EasyState>() : nullptr;
    }
};

TEST_F(EasyFsaSampleSceneTest, TheDebuggerDrivesTheAuthoredAutomatonToItsTerminalStop) {
    std::vector<Engine::SceneObject*> roots;
    {
        // Held open only for the load, so the objects wake together once the whole file has been
        // read.
        Engine::WakeBatch batch;
        roots = Engine::SceneLoader::LoadFile("samples/easy_fsa/easy_fsa.scene.json");
    }
    // The roots are taken by position, automaton first and debugger second, so their order in the
    // scene file matters.
    ASSERT_EQ(roots.size(), 2u);
    Engine::SceneObject* automaton = roots[0];
    auto* fsa = automaton->GetComponent<EasyFsa>();
    auto* debugger = roots[1]->GetComponent<EasyFsaDebugger>();
    // The logger is required here because the log comparison at the end depends on its lines.
    ASSERT_TRUE(fsa && debugger && automaton->GetComponent<EasyFsaLogger>());
    EasyState* idle = State(automaton, "Idle");
    EasyState* running = State(automaton, "Running");
    EasyState* done = State(automaton, "Done");
    ASSERT_TRUE(idle && running && done);
    Engine::Transform* bannerTransform = automaton->GetTransform()->Find("Running Banner");
    ASSERT_NE(bannerTransform, nullptr);
    Engine::SceneObject* banner = bannerTransform->GetSceneObject();

    EasyTrigger* go = Trigger("go");
    EasyTrigger* finish = Trigger("finish");
    EasyTrigger* back = Trigger("back");
    ASSERT_TRUE(go && finish && back);
    ASSERT_EQ(idle->Transitions().size(), 1u);
    EXPECT_EQ(idle->Transitions()[0].Trigger.Get(), go) << "the scene and the loader share one asset per file";
    // The size is asserted before entry 1 is read; the order of entries comes from the scene file.
    ASSERT_EQ(running->Transitions().size(), 2u);
    EXPECT_EQ(running->Transitions()[1].Trigger.Get(), back);
    EXPECT_EQ(running->Transitions()[1].State.Get(), idle);
    EXPECT_TRUE(done->IsTerminal());
    // This text differs from the asset's name. The debugger's message says "Back" while the
    // logger's says "Go back", and the expected log holds both.
    EXPECT_EQ(back->ToString(), "Go back");

    EXPECT_FALSE(fsa->IsRunning()) << "the automaton runs when it starts, on the first frame";
    // The banner is still active before the first frame and goes off when Idle is entered, so the
    // check after Step sees a real change.
    EXPECT_TRUE(banner->ActiveSelf());
    Step();
    ASSERT_TRUE(fsa->IsRunning());
    EXPECT_EQ(fsa->CurrentState(), idle);
    EXPECT_FALSE(banner->ActiveSelf());

    // The file sets the first trigger to fire; the others are chosen the way the inspector would.
    auto fire = [&](EasyTrigger* trigger) {
        // Null means keep the trigger that is already set, which lets the first call use the one
        // from the file.
        if (trigger)
            Corvane::FSA::Testing::SetReference(*debugger, "_triggerToFire", trigger);
        debugger->FireTrigger();
        Step();
    };
    fire(nullptr);
    EXPECT_EQ(fsa->CurrentState(), running);
    EXPECT_TRUE(banner->ActiveSelf());
    fire(back);
    EXPECT_EQ(fsa->CurrentState(), idle);
    EXPECT_FALSE(banner->ActiveSelf());
    fire(go);
    EXPECT_TRUE(banner->ActiveSelf());
    fire(finish);
    EXPECT_EQ(fsa->CurrentState(), done);
    EXPECT_FALSE(fsa->IsRunning()) << "the terminal stopper stops it in the terminal state";
    EXPECT_FALSE(banner->ActiveSelf());
    // The run has ended, so this only adds the final "FSA is not running." line to the log.
    fire(go);
    EXPECT_EQ(fsa->CurrentState(), done);

    // Components are logged as the object's name followed by the full type name in parentheses.
    const std::string fsaText = "FSA Runner (Corvane::FSA::Components::Easy::EasyFsa)";
    auto stateText = [](const char* name) {
        return std::string(name) + " (Corvane::FSA::Components::Easy::EasyState)";
    };
    // An empty from stands for no old state. Its text is then empty as well, so the first change
    // reads "changed from  to Idle" with two spaces. The pointer is read, so it must not be null.
    auto changed = [&](const char* from, const char* to) {
        return "State of the " + fsaText + " has been changed from " + (*from ? stateText(from) : "") + " to " +
               stateText(to) + ".";
    };
    auto received = [&](const char* trigger) { return fsaText + " has received trigger " + trigger + "."; };
    // The logger is listed before the updater, so it hears each change before the stopper acts on it; the trigger
    // that led to the terminal state is still reported after the stop.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  fsaText + " has been ran from state " + stateText("Idle") + ".",
                                  changed("", "Idle"),
                                  "Firing trigger Go...",
                                  changed("Idle", "Running"),
                                  received("Go"),
                                  "Firing trigger Back...",
                                  changed("Running", "Idle"),
                                  received("Go back"),
                                  "Firing trigger Go...",
                                  changed("Idle", "Running"),
                                  received("Go"),
                                  "Firing trigger Finish...",
                                  changed("Running", "Done"),
                                  fsaText + " has been stopped.",
                                  received("Finish"),
                                  "FSA is not running.",
                              }));
}

} // namespace
