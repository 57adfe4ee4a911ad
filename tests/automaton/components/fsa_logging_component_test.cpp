// The logging component: a missing automaton, lines while enabled, silence while disabled.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_fsa_logger.h"
#include "automaton/easy/easy_scene.h"
#include "platform/engine/core/lifecycle.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA::Components::Easy;
using Corvane::FSA::Testing::AuthorEasyScene;
using Corvane::FSA::Testing::EasyScene;

// Checks the text an EasyFsaLogger writes about the automaton its `_fsa` field refers to, read
// back through the fixture's log. The reference is set inside a WakeBatch, because the logger
// looks for its automaton when it wakes. From then on its enabled flag decides whether automaton
// events become lines, and it must also cope with the automaton being destroyed first.
class FsaLoggingComponentTest : public TestSupport::EngineTest {};

TEST_F(FsaLoggingComponentTest, WithoutAutomatonLogsAnErrorAndStaysInert) {
    auto* holder = Engine::SceneObject::Create("Holder");
    auto* logger = holder->AddComponent<EasyFsaLogger>();
    // The holder is active, so the logger wakes within AddComponent and the error is already
    // there.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"FSA was not set in the inspector."});
    logger->SetEnabled(false);
    logger->SetEnabled(true);
    // Still the one entry from waking: switching off and on neither repeats the error nor adds
    // another.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(FsaLoggingComponentTest, WritesTheAutomatonsLinesOnlyWhileEnabled) {
    EasyScene scene;
    EasyFsaLogger* logger = nullptr;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
        logger = scene.root->AddComponent<EasyFsaLogger>();
        Corvane::FSA::Testing::SetReference(*logger, "_fsa", scene.fsa);
        Corvane::FSA::Testing::SetValue(*scene.go, "_overrideName", true);
        // The override replaces the trigger's own name in the log, which is why the last expected
        // line says "Start running".
        Corvane::FSA::Testing::SetValue(*scene.go, "_overridenName", std::string("Start running"));
    }
    const std::string fsaText = "FSA Fsa (Corvane::FSA::Components::Easy::EasyFsa)";
    scene.fsa->Run();
    scene.fsa->Trigger(scene.go);
    // The first change has no old state, so its name is empty and two spaces stand between "from"
    // and "to". The trigger line comes last, after the change it caused.
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Info),
        (std::vector<std::string>{
            fsaText + " has been ran from state Idle (Corvane::FSA::Components::Easy::EasyState).",
            "State of the " + fsaText + " has been changed from  to Idle (Corvane::FSA::Components::Easy::EasyState).",
            "State of the " + fsaText +
                " has been changed from Idle (Corvane::FSA::Components::Easy::EasyState) to Running "
                "(Corvane::FSA::Components::Easy::EasyState).",
            fsaText + " has received trigger Start running.",
        }));

    log.Clear();
    logger->SetEnabled(false);
    // The automaton does move here, so the empty log shows the logger's silence and not a lack of
    // events.
    scene.fsa->Trigger(scene.finish);
    EXPECT_TRUE(log.Entries().empty());
    logger->SetEnabled(true);
    scene.fsa->Stop();
    // Messages without a level covers the whole log, so a late line about the finish trigger would
    // fail this too.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{fsaText + " has been stopped."});
}

TEST_F(FsaLoggingComponentTest, OutlivingItsAutomatonComponentIsSafe) {
    EasyScene scene;
    EasyFsaLogger* logger = nullptr;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
        logger = Engine::SceneObject::Create("Logger")->AddComponent<EasyFsaLogger>();
        Corvane::FSA::Testing::SetReference(*logger, "_fsa", scene.fsa);
    }
    scene.fsa->Run();
    // The two lines are the run and the entry into the initial state. They prove the logger was
    // attached, without which the silence checked later would mean nothing.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Info).size(), 2u) << "the logger follows the automaton";

    log.Clear();
    // Destroys just the component; its scene object and the states remain.
    Engine::Object::DestroyImmediate(scene.fsa);
    // The logger let go of the automaton: stopping, starting again and its own end touch nothing and say nothing.
    Step();
    // Disabling and enabling take the logger through letting go of and attaching to an automaton
    // that no longer exists.
    logger->SetEnabled(false);
    logger->SetEnabled(true);
    Step();
    EXPECT_TRUE(logger->IsActiveAndEnabled());
    Engine::Object::DestroyImmediate(logger);
    Step();
    // Checks entries of every level, so even the error about a missing automaton must not appear.
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
