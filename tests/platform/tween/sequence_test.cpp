// Tests of sequences: placement on the timeline, intervals, callbacks, loops, kill, rewind and targets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/object.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using Engine::Vector3;
using Tween::Ease;
using Tween::Handle;
using Tween::LoopType;
using Tween::Sequence;
using Tween::Tweens;

// Builds sequences out of tweens, intervals and callbacks, then moves time on with Step(frames,
// seconds per frame) and looks at what happened. Linear makes tweens on the floats `x` and `y`,
// whose values show where the timeline stands; Mark makes callbacks that write to `trace`, whose
// contents show which ones ran and in what order. The tweens and callbacks refer back to the
// fixture's members, so each test starts with fresh ones and compares exact positions and call
// orders.
class SequenceTest : public TestSupport::EngineTest {
protected:
    /// A linear tween of `field` to `end` over `duration`.
    Handle Linear(float& field, float end, float duration) {
        // Both lambdas hold a reference, so the float must outlive the tween. Linear easing keeps
        // the expected values proportional to time.
        return Tweens::To([&field] { return field; }, [&field](float v) { field = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    auto Mark(std::string name) {
        // The name is moved into the closure, so the callback can run long after the argument is
        // gone.
        return [this, name = std::move(name)] { trace.push_back(name); };
    }

    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> trace;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    // x: 0 -> 1 over [0, 1], rest [1, 1.5], x: -> 3 over [1.5, 2.5]; y: 0 -> 2 over [1.5, 2], inserted y: -> 4 at 3.
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(x, 1.0f, 1.0f))
                     .AppendInterval(0.5f)
                     .Append(Linear(x, 3.0f, 1.0f))
                     .Join(Linear(y, 2.0f, 0.5f))
                     .Insert(3.0f, Linear(y, 4.0f, 1.0f));
    // The end of the last item counts, not the sum of the appended ones: the inserted tween runs
    // from 3 to 4.
    EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
    struct Expect {
        float x, y;
    };
    // Every half second.
    const Expect expected[] = {{0.5f, 0}, {1, 0}, {1, 0}, {2, 2}, {3, 2}, {3, 2}, {3, 3}, {3, 4}};
    float time = 0.0f;
    for (const Expect& e : expected) {
        // Two frames of 0.25 s per row. At 2.0 s x is halfway from 1 to 3 while the joined y,
        // which began with it at 1.5, has just reached 2; at 3.5 s y is halfway from 2 to 4.
        Step(2, 0.25f);
        time += 0.5f;
        EXPECT_NEAR(x, e.x, 1e-5f) << "at " << time;
        EXPECT_NEAR(y, e.y, 1e-5f) << "at " << time;
    }
    // The eighth row ends at 4 s, exactly the duration, and that already finishes the sequence.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireInTimeOrderOnceEvenWhenAFrameJumpsOverThem) {
    Tweens::NewSequence()
        .AppendCallback(Mark("start"))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("a"))
        .InsertCallback(0.05f, Mark("early"))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("end"))
        .OnComplete(Mark("complete"));
    // This single frame covers the whole 0.2 s. "early" sits at 0.05 and comes before "a" at 0.1,
    // though it was added after it: position on the timeline decides, not the order of the calls.
    Step(1, 0.3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "early", "a", "end", "complete"}));
    // More frames after the end must not replay anything.
    Step(3, 0.3f);
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(SequenceTest, LoopingSequenceRunsItsCallbacksOncePerPass) {
    Sequence s = Tweens::NewSequence()
                     .AppendCallback(Mark("0"))
                     .Append(Linear(x, 1.0f, 0.2f))
                     .AppendCallback(Mark("1"))
                     .SetLoops(3, LoopType::Restart);
    Step(1, 0.25f); // pass 1 done, 0.05 into pass 2
    EXPECT_EQ(trace, (std::vector<std::string>{"0", "1", "0"}));
    // Restart puts x back to 0 for each pass: 0.05 of 0.2 s is a quarter of the way.
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    Step(1, 0.3f); // one frame over the end of pass 2 and the start of pass 3
    EXPECT_EQ(trace, (std::vector<std::string>{"0", "1", "0", "1", "0"}));
    // At 0.85 s all three passes of 0.2 s are over, which adds only the closing "1" of the last
    // one.
    Step(1, 0.3f);
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsWithItsCallbacks) {
    Tweens::NewSequence()
        .Append(Linear(x, 1.0f, 0.5f))
        .Append(Linear(y, 1.0f, 0.5f))
        .InsertCallback(0.75f, Mark("mid"))
        .SetLoops(2, LoopType::Yoyo);
    Step(1, 0.3f);
    Step(1, 0.3f); // 0.6
    // At 0.6 s the first tween is past its end and holds 1, while y is 0.1 s into its half second.
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 0.2f, 1e-5f);
    // The first of these frames ends at 0.9 and passes the callback at 0.75 going forward. The
    // second turns round at 1.0 and stops at position 0.8, short of the callback, where y is 0.3 /
    // 0.5 = 0.6.
    Step(2, 0.3f); // 1.2: back 0.2 from the end
    EXPECT_EQ(trace, (std::vector<std::string>{"mid"}));
    EXPECT_NEAR(y, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    Step(1, 0.3f); // 1.5: backward past the callback, into the first tween
    EXPECT_EQ(trace, (std::vector<std::string>{"mid", "mid"}));
    // Position 0.5 going backwards: y is fully undone, and x is just about to start its way back.
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_NEAR(x, 1.0f, 1e-5f);
    // Time 2.1 is past the second pass, so the sequence ends where it began.
    Step(2, 0.3f);
    EXPECT_FLOAT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, KillFromACallbackStopsTheRestOfTheSequenceAtOnce) {
    // Named before the chain is built, because the killing callback needs a handle to the sequence
    // it is part of.
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(Mark("a"))
        .AppendCallback([&] {
            trace.push_back("kill");
            s.Kill();
        })
        .AppendCallback(Mark("never"))
        .Join(Linear(x, 1.0f, 1.0f))
        .OnComplete(Mark("complete"))
        .OnKill(Mark("killed"));
    // All items sit at time 0, so "never" and the joined tween are due in the same frame as the
    // kill. Both must be dropped, and x stays untouched.
    Step(1, 0.3f);
    Step(5, 0.3f);
    // A kill runs the kill callback but not the complete callback.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "kill", "killed"}));
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KilledSequenceRunsNothingOfItsChildren) {
    Handle child = Linear(x, 1.0f, 1.0f).OnComplete(Mark("child complete"));
    Sequence s = Tweens::NewSequence().Append(child).AppendCallback(Mark("callback")).OnComplete(Mark("complete"));
    child.Kill(); // nested tweens are controlled through their sequence
    // Once appended, the child belongs to the sequence, and killing it through its own handle has
    // no effect.
    EXPECT_TRUE(child.IsActive());
    Step(1, 0.25f);
    s.Kill();
    // Killing the parent does end the child, which is why no tween is left active at the end.
    EXPECT_FALSE(child.IsActive());
    Step(10, 0.25f);
    // The value reached in the one frame before the kill stays; nothing is put back.
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedTweenCompletionFiresWhenItsEndIsPassed) {
    Tweens::NewSequence()
        .Append(Linear(x, 1.0f, 0.2f).OnComplete(Mark("x")))
        .Append(Linear(y, 1.0f, 0.2f).OnComplete(Mark("y")))
        .OnComplete(Mark("all"));
    // Crosses x's end at 0.2 s, so x's own completion fires although the sequence is still
    // running.
    Step(1, 0.3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"x"}));
    Step(1, 0.3f);
    // Passing the end at 0.4 s completes the last child before the sequence that holds it.
    EXPECT_EQ(trace, (std::vector<std::string>{"x", "y", "all"}));
}

TEST_F(SequenceTest, EndlessSequenceOfMovesRestartsAtEveryLoop) {
    Engine::Transform* t = Engine::SceneObject::Create("door")->GetTransform();
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveX(t, -2.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .SetLoops(-1);
    // One loop lasts 1 + 0.5 + 1 + 0.5 = 3 s, so 2.7 falls into the last interval.
    Step(9, 0.3f); // 2.7: resting on the left
    EXPECT_NEAR(t->LocalPosition().x, -2.0f, 1e-4f);
    Step(2, 0.3f); // 3.3: the second loop starts over from where the first started
    // At 0.3 s into a move from 0 to 2 the door is at 0.6. Starting from where the first loop
    // ended, at -2, it would be at -0.8.
    EXPECT_NEAR(t->LocalPosition().x, 0.6f, 1e-4f);
}

TEST_F(SequenceTest, ChildWhoseTargetIsDestroyedIsSkippedAndTheSequenceGoesOn) {
    Engine::Transform* coin = Engine::SceneObject::Create("coin")->GetTransform();
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveY(coin, 5.0f, 0.5f))
                     .AppendCallback([&, coin] {
                         trace.push_back("destroy");
                         Engine::Object::DestroyImmediate(coin->GetSceneObject());
                     })
                     .Append(Tweens::LocalMoveY(coin, 0.0f, 0.5f))
                     .AppendCallback(Mark("after"));
    // Goes past the 1 s timeline. The second move points at the destroyed transform and must be
    // passed over without touching it, while "after" still runs.
    Step(4, 0.3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"destroy", "after"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceTargetDestroyedKillsTheWholeSequence) {
    Engine::SceneObject* owner = Engine::SceneObject::Create("owner");
    // SetTarget ties the whole sequence to the object, though none of its items uses that object.
    Tweens::NewSequence().AppendInterval(0.5f).AppendCallback(Mark("never")).SetTarget(owner);
    Engine::Object::Destroy(owner);
    // Runs well beyond 0.5 s, when the callback would have been due.
    Step(5, 0.3f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, RewindPutsEveryStartedTweenBackWithoutCallbacks) {
    x = 5.0f;
    Sequence s =
        Tweens::NewSequence().Append(Linear(x, 1.0f, 0.5f)).AppendCallback(Mark("mid")).Append(Linear(x, 3.0f, 0.5f));
    Step(3, 0.25f);
    // After 0.75 s x has gone from 5 to 1 and is halfway from 1 to 3.
    EXPECT_FLOAT_EQ(x, 2.0f);
    s.Rewind();
    // Two tweens wrote to x, starting from 5 and from 1. The rewind has to end on the start of the
    // earlier one.
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(trace.size(), 1u);
    s.Play();
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    // The replay passes 0.5 s again, so "mid" is recorded a second time; the rewind itself
    // recorded nothing.
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(SequenceTest, CompleteJumpsEveryTweenToItsEnd) {
    int completed = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(x, 1.0f, 0.5f))
                     .Append(Linear(y, 3.0f, 0.5f))
                     .AppendCallback(Mark("not on complete"))
                     .OnComplete([&] { ++completed; });
    s.Complete();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 3.0f);
    EXPECT_EQ(completed, 1);
    // Jumping to the end runs the sequence's complete callback but skips the callbacks placed on
    // the timeline.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequenceLoopsInsideItsParent) {
    Sequence inner = Tweens::NewSequence().Append(Linear(x, 1.0f, 0.2f)).AppendCallback(Mark("inner")).SetLoops(2);
    Sequence outer = Tweens::NewSequence().Append(inner).Append(Linear(y, 1.0f, 0.2f));
    // The inner sequence counts with both of its loops: 2 * 0.2 + 0.2.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.6f);
    Step(1, 0.3f);
    EXPECT_EQ(trace.size(), 1u);
    // At 0.3 s the inner sequence is 0.1 s into its second loop, so its callback has run once and
    // x is halfway again.
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    Step(1, 0.2f);
    EXPECT_EQ(trace.size(), 2u);
    // At 0.5 s both inner loops are done and y is 0.1 s into its 0.2 s.
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    Step(1, 0.2f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    Tweens::NewSequence().AppendInterval(0.5f).AppendCallback(Mark("paused world")).SetUnscaled();
    Engine::Time::SetTimeScale(0.0f);
    // These 0.6 s of real frame time pass the callback at 0.5 s although scaled time stands still.
    Step(3, 0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"paused world"}));
}

// A finished sequence frees its children in the same step that later callbacks run in; tweens started by such
// a callback must not take a freed child's place in that step and be advanced twice.
TEST_F(SequenceTest, TweensStartedWhileFinishedSequencesAreReclaimedAdvanceOncePerStep) {
    // Local values that the new tweens refer to; they have to live until the last Step below.
    float z[2] = {};
    Sequence sequence = Tweens::NewSequence();
    Linear(y, 1.0f, 0.25f).OnComplete([this, &z] {
        Linear(z[0], 1.0f, 1.0f);
        Linear(z[1], 1.0f, 1.0f);
    });
    // The child comes after the tween whose callback starts the new ones.
    sequence.Append(Linear(x, 1.0f, 0.25f));
    // The y tween and the sequence both end in this step, so y's callback starts two tweens while
    // the sequence's child is about to be freed.
    Step(1, 0.25f);
    // The new tweens first move in the step after the one that created them, by 0.25 per step.
    // Advanced twice, they would already read 0.5 in the first round.
    for (float expected : {0.25f, 0.5f}) {
        Step(1, 0.25f);
        EXPECT_NEAR(z[0], expected, 1e-5f);
        EXPECT_NEAR(z[1], expected, 1e-5f);
    }
}

} // namespace
