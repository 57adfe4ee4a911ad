// The start-up pipeline and its loading view.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "platform/engine/resources/serialized_value.h"
#include "startup/fake_initialization_step.h"
#include "startup/initialization_pipeline.h"
#include "startup/initialization_step_base.h"
#include "startup/scene_loader_initialization_step.h"
#include "startup/ui/initialization_progress_view.h"
#include "support/engine_fixture.h"

using Corvane::Bootstrap::InitializationPipeline;
using Corvane::Bootstrap::UI::InitializationProgressView;

namespace {

// Runs the start-up pipeline over small object trees built in code and compares what it reports
// with what its steps do. MakePipeline builds the tree switched off; each test then activates the
// root and steps frames by hand. Steps and state changes write into one list, the fixture's
// entries, which steps reach through this pointer, so a single comparison covers both order and
// frame numbers. SetUp must therefore have run before a step does.
std::vector<std::string>* journal = nullptr;

// Ends at once and notes the frame its routine started in.
class InstantStep final : public Corvane::Bootstrap::InitializationStepBase {
public:
    Engine::Routine Process() override {
        journal->push_back("run " + GetDescription() + " @" + std::to_string(Engine::Time::FrameCount()));
        co_return;
    }

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar InstantStep::_registration =
    Reflect::Class<InstantStep>("StartupTest::InstantStep").Base<Corvane::Bootstrap::InitializationStepBase>();

// T must be the field's exact type: the address comes back untyped and the cast checks nothing.
// The name must be a registered field, since the lookup result is dereferenced at once.
template <class T>
T& FieldOf(Reflect::Object* obj, const char* name) {
    return *static_cast<T*>(Engine::SerializedValue::FieldAddress(*obj->GetType().FindField(name), obj));
}

class InitializationPipelineTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // GoogleTest makes a new fixture object for each test, so the pointer has to be set again
        // every time.
        journal = &entries;
    }

    // A pipeline object (inactive until `Begin`) with instant steps on the named children.
    InitializationPipeline* MakePipeline(std::initializer_list<const char*> steps, int offset = 0) {
        root = Engine::SceneObject::Create("Pipeline");
        // Switched off before the pipeline is added, so that the offset, the steps and the
        // subscription below are in place before anything starts.
        root->SetActive(false);
        auto* pipeline = root->AddComponent<InitializationPipeline>();
        FieldOf<int>(pipeline, "_totalStepsCountOffset") = offset;
        // Children are created in list order, which is the order the tests expect the steps to run
        // in.
        for (const char* name : steps)
            Engine::SceneObject::Create(name, root)->AddComponent<InstantStep>();
        pipeline->StateChanged().Subscribe([this, pipeline] {
            entries.push_back("state " + pipeline->Status() + " " + std::to_string(pipeline->Progress()) + " @" +
                              std::to_string(Engine::Time::FrameCount()));
        });
        return pipeline;
    }

    Engine::SceneObject* root = nullptr;
    std::vector<std::string> entries;
};

TEST_F(InitializationPipelineTest, WithoutStepsItEndsAtOnceAndRaisesNothing) {
    InitializationPipeline* pipeline = MakePipeline({});
    root->SetActive(true);
    Step(5);
    EXPECT_EQ(pipeline->Progress(), 0.0f);
    EXPECT_EQ(pipeline->Status(), "Initializing");
    EXPECT_TRUE(entries.empty());
}

// The offset enlarges the divisor only: three steps with offset 1 give 1/4, 2/4 and 3/4, so
// progress stops short of 1.
TEST_F(InitializationPipelineTest, ProgressCountsStepsPlusTheOffset) {
    struct Case {
        int offset;
        std::vector<float> progress;
    };
    for (const Case& c : {Case{0, {1.0f / 3.0f, 2.0f / 3.0f, 1.0f}}, Case{1, {0.25f, 0.5f, 0.75f}}}) {
        SCOPED_TRACE(c.offset);
        // Clears the previous case's objects, whose subscriber refers to a list that went out of
        // scope with that case.
        Engine::Runtime::Reset();
        InitializationPipeline* pipeline = MakePipeline({"A", "B", "C"}, c.offset);
        std::vector<float> seen;
        pipeline->StateChanged().Subscribe([&] {
            // The event is also raised when only the status changes, so repeats of the same
            // progress are dropped.
            if (seen.empty() || seen.back() != pipeline->Progress())
                seen.push_back(pipeline->Progress());
        });
        root->SetActive(true);
        Step(10);
        // The first step's status is announced while progress is still 0; only the values after
        // finished steps are compared.
        seen.erase(std::remove(seen.begin(), seen.end(), 0.0f), seen.end());
        EXPECT_EQ(seen, c.progress);
    }
}

TEST_F(InitializationPipelineTest, StatusIsSetOneFrameBeforeEachStepRunsAndNestedStepsRunDepthFirst) {
    InitializationPipeline* pipeline = MakePipeline({"A", "B"});
    // The pipeline's own object counts as a step too and goes first, making four steps worth 0.25
    // each.
    root->AddComponent<InstantStep>();
    // A1 is created after B but sits under A, so running it before B shows that the tree decides
    // the order, not creation time.
    Engine::SceneObject::Create("A1", root->GetTransform()->GetChild(0)->GetSceneObject())->AddComponent<InstantStep>();
    root->SetActive(true);
    Step(1); // Start runs at the beginning of this frame
    int f = Engine::Time::FrameCount();
    Step(6);
    auto at = [&](int frame) { return " @" + std::to_string(frame); };
    // When a step ends, its new progress and the next step's status come in the same frame, and
    // that next step runs one frame later. A runs at f+2, where 0.5 is reported first for A and
    // then for A1, which runs at f+3.
    EXPECT_EQ(entries, (std::vector<std::string>{"state Pipeline 0.000000" + at(f), "run Pipeline" + at(f + 1),
                                                 "state Pipeline 0.250000" + at(f + 1), "state A 0.250000" + at(f + 1),
                                                 "run A" + at(f + 2), "state A 0.500000" + at(f + 2),
                                                 "state A1 0.500000" + at(f + 2), "run A1" + at(f + 3),
                                                 "state A1 0.750000" + at(f + 3), "state B 0.750000" + at(f + 3),
                                                 "run B" + at(f + 4), "state B 1.000000" + at(f + 4)}));
    EXPECT_EQ(pipeline->Status(), "B");
}

TEST_F(InitializationPipelineTest, TheViewShowsZeroBeforeTheStartThenEachStepsPercentage) {
    InitializationPipeline* pipeline = MakePipeline({"A", "B", "C"});
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    auto* progressText = Engine::SceneObject::Create("Progress", canvas)->AddComponent<Engine::Text>();
    auto* statusText = Engine::SceneObject::Create("Status", canvas)->AddComponent<Engine::Text>();
    statusText->SetText("untouched");
    canvas->SetActive(false);
    auto* view = canvas->AddComponent<InitializationProgressView>();
    FieldOf<Engine::Ref<InitializationPipeline>>(view, "_pipeline") = pipeline;
    FieldOf<Engine::Ref<Engine::Text>>(view, "_progressText") = progressText;
    FieldOf<Engine::Ref<Engine::Text>>(view, "_statusText") = statusText;
    canvas->SetActive(true);
    EXPECT_EQ(progressText->GetText(), "加载 0%...");
    EXPECT_FALSE(statusText->GetEnabled());
    EXPECT_EQ(statusText->GetText(), "untouched");

    std::vector<std::string> shown;
    // Subscribed after the view was enabled, so the view has already updated its text when this
    // reads it; otherwise the final 100% would be missed.
    pipeline->StateChanged().Subscribe([&] {
        if (shown.empty() || shown.back() != progressText->GetText())
            shown.push_back(progressText->GetText());
    });
    root->SetActive(true);
    Step(10);
    // Percentages are rounded, not cut off: 2/3 is 66.67 and shows as 67.
    EXPECT_EQ(shown, (std::vector<std::string>{"加载 0%...", "加载 33%...", "加载 67%...", "加载 100%..."}));

    canvas->SetActive(false);
    // The two left are the subscription from MakePipeline and the one made above.
    EXPECT_EQ(pipeline->StateChanged().Count(), 2u) << "the view leaves the event when disabled";
}

TEST_F(InitializationPipelineTest, FakeStepWaitsItsDurationAndTheSceneLoaderOnlyRequestsTheLoad) {
    auto source = std::make_shared<Engine::CodeSceneSource>();
    source->Add("Boot", [](Engine::Scene&) {});
    source->Add("Game", [](Engine::Scene&) { Engine::SceneObject::Create("Level"); });
    Engine::SceneManager::SetSource(source);
    InitializationPipeline* pipeline = MakePipeline({});
    auto* fake = Engine::SceneObject::Create("Wait", root)->AddComponent<Corvane::Bootstrap::FakeInitializationStep>();
    FieldOf<float>(fake, "_duration") = 0.5f;
    Engine::SceneObject::Create("Load", root)->AddComponent<Corvane::Bootstrap::SceneLoaderInitializationStep>();
    // The load destroys the pipeline, so the raw pointer must not be used after it; this reference
    // turns false instead.
    Engine::Ref<InitializationPipeline> alive(pipeline);
    root->SetActive(true);
    Step(20, 0.02f); // 0.4 s: still waiting
    EXPECT_EQ(pipeline->Status(), "Wait");
    EXPECT_EQ(Engine::SceneManager::Find("Level"), nullptr);
    // Brings the total to 0.6 s, leaving about five frames after the 0.5 s wait for the loader
    // step and the scene change.
    Step(10, 0.02f);
    EXPECT_NE(Engine::SceneManager::Find("Level"), nullptr);
    // Boot was added first and has index 0, so Game is 1.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().BuildIndex(), 1);
    EXPECT_FALSE(alive) << "the pipeline goes with the scene it was in";
}

} // namespace
