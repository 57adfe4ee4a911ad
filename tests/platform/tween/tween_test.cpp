// Tests of single tweens: values over time, their place in the frame, loops, kill, complete, rewind, targets, clocks,
// shakes and punches.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tween::Ease;
using Tween::Handle;
using Tween::LoopType;
using Tween::Tweens;

// Runs single tweens frame by frame and checks the value they write, whether their handle is still
// active and which callbacks ran. Most tests start from Unit, which moves `value` from 0 to 1 in a
// straight line, so the expected value is simply the fraction of the duration that has passed.
// Tests on transforms make their own objects and read the changed property back. A handle can be
// kept after its tween has ended, and several tests call methods on such handles to show that
// nothing happens.
class TweenTest : public TestSupport::EngineTest {
protected:
    /// A float tween from 0 to 1 over one second, linear.
    Handle Unit(float duration = 1.0f) {
        // Puts `value` back first, because the tween takes its start from the getter and tests may
        // create several tweens in turn.
        value = 0.0f;
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear);
    }
    Engine::Transform* NewTransform(const char* name = "t") {
        return Engine::SceneObject::Create(name)->GetTransform();
    }

    float value = 0.0f;
    std::vector<std::string> trace;
};

TEST_F(TweenTest, FloatTweenMovesWithTheFrameAndCompletesOnce) {
    int completed = 0;
    int killed = 0;
    // The kill callback belongs to each ordinary end as well: a tween that completes runs both,
    // once each.
    Handle h = Unit().OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(h.IsActive());
    // Time reaches 1.05 s, but the value must stop at the end value and not run past it.
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(h.IsActive());
    Step(3, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndEveryOtherTweenGoesOn) {
    float other = 0.0f;
    int completed = 0;
    // Both tweens end after 0.5 s, so the exception is thrown while the other one still has work
    // to do.
    Unit(0.5f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).OnComplete([&] { ++completed; });
    Step(40);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(completed, 1);
    // Exactly one message is expected, so the exception is neither swallowed nor logged again in
    // later frames.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Unhandled exception in a tween's complete callback: boom"});
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f);
    Step(2, 0.25f);
    // Halfway through, OutQuad is 1 - 0.5 * 0.5 = 0.75, which makes 6 out of 8.
    EXPECT_FLOAT_EQ(value, 8.0f * 0.75f);
}

TEST_F(TweenTest, LoopsCarryLeftoverTimeAcrossTheBoundary) {
    struct Case {
        LoopType type;
        int loops;
        int frames; // of 0.3 s
        float expected;
        bool active;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 4, 0.2f, true},   // 1.2 s: second loop, 0.2 in
        {LoopType::Yoyo, 3, 4, 0.8f, true},      // 1.2 s: on the way back
        {LoopType::Yoyo, 3, 7, 0.1f, true},      // 2.1 s: forward again
        {LoopType::Yoyo, 2, 7, 0.0f, false},     // ends at the start after two loops
        {LoopType::Restart, 2, 7, 1.0f, false},  // ends at the end
        {LoopType::Restart, -1, 11, 0.3f, true}, // 3.3 s, forever
    };
    for (const Case& c : cases) {
        // Clears the previous case's tween. Cases that end while still active would otherwise go
        // on writing to `value`.
        Engine::Runtime::Reset();
        Handle h = Unit().SetLoops(c.loops, c.type);
        Step(c.frames, 0.3f);
        // The time past a loop's end has to go into the next loop. Four frames of 0.3 s are 1.2 s:
        // 0.2 for Restart, and 1 - 0.2 = 0.8 for Yoyo on its way back.
        EXPECT_NEAR(value, c.expected, 1e-4f) << static_cast<int>(c.type) << " loops " << c.loops;
        EXPECT_EQ(h.IsActive(), c.active) << static_cast<int>(c.type) << " loops " << c.loops;
    }
}

TEST_F(TweenTest, DelayIsPlayedOnceAndStartValueIsReadAfterIt) {
    Handle h = Unit().SetDelay(0.5f).SetLoops(2);
    Step(1, 0.25f);
    value = 0.5f; // changed during the delay: the tween starts from here
    // Now 0.55 s in, 0.05 s after the delay. The tween runs from the 0.5 set above to 1, so it has
    // covered 5 percent of that half.
    Step(1, 0.3f);
    EXPECT_NEAR(value, 0.5f + 0.5f * 0.05f, 1e-5f);
    Step(4, 0.3f); // 1.25 s after the delay: second loop, no second delay
    // The second loop starts again from 0.5, the value read after the delay, and not from 0.
    EXPECT_NEAR(value, 0.5f + 0.5f * 0.25f, 1e-4f);
    EXPECT_EQ(h.CompletedLoops(), 1);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndAndCompletesOnce) {
    int completed = 0;
    // Endless loops of no length could never use up a frame's time, so such a tween must count as
    // finished after one jump.
    Unit(0.0f).SetLoops(-1).OnComplete([&] { ++completed; });
    Step(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KilledTweenNeverRunsItsCallbacksOrMovesAgain) {
    int completed = 0;
    int updated = 0;
    int killed = 0;
    Handle h = Unit().OnComplete([&] { ++completed; }).OnUpdate([&] { ++updated; }).OnKill([&] { ++killed; });
    Step(1, 0.25f);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(killed, 1);
    // The tween is gone, and each of these calls must do nothing: no second kill callback, no jump
    // to the end, no restart.
    h.Kill();
    h.Complete();
    h.Rewind();
    h.Play();
    Step(10, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completed, 0);
    // From the single frame before the kill.
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillFromACallbackStopsTheOtherTweenAtOnce) {
    float other = 0.0f;
    // Declared before `first`, whose callback refers to it, and filled in afterwards. The order
    // matters: `first` is created first and so has its turn first in the frame.
    Handle second;
    Handle first = Unit(0.1f).OnComplete([&] { second.Kill(); });
    second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).OnComplete([&] {
        trace.push_back("second completed");
    });
    Step(1, 0.2f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f); // killed before its turn in the same frame
    Step(10, 0.2f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, KillingItselfFromItsUpdateCallbackEndsIt) {
    int completed = 0;
    Handle h;
    // The callback captures `h` by reference and runs only in a later step, when the handle has
    // been assigned.
    h = Unit().OnUpdate([&] { h.Kill(); }).OnComplete([&] { ++completed; });
    Step(5, 0.3f);
    // The update callback comes after the value was written, so the first frame's 0.3 stays.
    EXPECT_FLOAT_EQ(value, 0.3f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    int completed = 0;
    Handle h = Unit().SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Step(1, 0.25f);
    h.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.0f); // two yoyo loops end at the start
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CompleteBeforeTheFirstStepReadsStartAndEnds) {
    value = 0.5f;
    // SetRelative makes 2.0 an offset from the start: 0.5 + 2.0 = 2.5.
    Handle h = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 2.0f, 1.0f).SetRelative();
    // No frame has run, so the start value has not been read yet. Complete has to read it first,
    // or the relative end would be wrong.
    h.Complete();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, RewindRestoresTheStartAndPausesUntilPlay) {
    Handle h = Unit().SetDelay(0.2f);
    // 0.6 s less the delay of 0.2 s.
    Step(2, 0.3f); // 0.4 in
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    h.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(h.IsPlaying());
    // Frames pass without effect, because a rewound tween stays paused.
    Step(3, 0.3f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    h.Play();
    Step(1, 0.3f); // the delay plays again
    // 0.3 s less the repeated delay of 0.2 s.
    EXPECT_NEAR(value, 0.1f, 1e-5f);
}

TEST_F(TweenTest, HandleOfAReusedSlotStaysDead) {
    Handle old = Unit(0.1f);
    Step(1, 0.2f);
    Step(1, 0.2f);
    float other = 0.0f;
    // Created once the first tween is over, so it can take over that tween's storage. The old
    // handle must not reach it.
    Handle fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    // These calls would kill or change the new tween if handles were told apart by their slot
    // alone.
    old.Kill();
    old.SetLoops(-1);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FLOAT_EQ(fresh.Duration(), 1.0f);
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCallbacks) {
    int callbacks = 0;
    Engine::Transform* t = NewTransform();
    Handle move =
        Tweens::Move(t, Vector3(10, 0, 0), 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Engine::Transform* u = NewTransform("u");
    Handle scale = Tweens::Scale(u, 2.0f, 1.0f).OnKill([&] { ++callbacks; });
    Handle paused = Tweens::LocalMoveX(u, 2.0f, 1.0f);
    // A paused tween does not advance, yet it too has to be dropped when its target goes.
    paused.Pause();
    Step(1, 0.1f);
    Engine::Object::Destroy(t->GetSceneObject());
    Step(1, 0.1f); // still alive during this frame
    // Destroy takes effect only at the end of a frame, so the tween ends in a step after that.
    // DestroyImmediate acts at once, and the next step finds both targets gone.
    EXPECT_TRUE(move.IsActive());
    Engine::Object::DestroyImmediate(u->GetSceneObject());
    Step(1, 0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(paused.IsActive());
    // Not even the kill callbacks run, unlike an ordinary kill, since they might use the destroyed
    // object.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    Engine::Transform* a = NewTransform("a");
    Engine::Transform* b = NewTransform("b");
    Handle ha = Tweens::LocalMoveY(a, 5.0f, 1.0f);
    Handle hb = Tweens::LocalMoveY(b, 5.0f, 1.0f);
    // The second argument completes the tweens first, which puts y at 5; the result is the number
    // of tweens killed.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_FLOAT_EQ(a->LocalPosition().y, 5.0f);
    EXPECT_FALSE(ha.IsActive());
    EXPECT_TRUE(hb.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Unit().SetUnscaled();
    Engine::Time::SetTimeScale(0.0f);
    Step(2, 0.25f);
    // At scale 0 only the unscaled tween gets the 0.5 s.
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Engine::Time::SetTimeScale(2.0f);
    Step(1, 0.25f);
    // At scale 2 a frame of 0.25 s counts as 0.5 s for the scaled tween and still as 0.25 s for
    // the other.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, TransformShortcutsWriteTheirProperty) {
    Engine::Transform* parent = NewTransform("parent");
    // An offset parent makes world and local positions differ, so a shortcut that writes the wrong
    // one is noticed.
    parent->SetPosition(Vector3(100, 0, 0));
    Engine::Transform* t = Engine::SceneObject::Create("child", parent->GetSceneObject())->GetTransform();
    t->SetLocalPosition(Vector3(1, 2, 3));
    Tweens::Move(t, Vector3(0, 0, 0), 1.0f);
    Step(1, 0.3f);
    // Finishes the running tweens at once instead of stepping to their end.
    Tweens::KillAll(true);
    EXPECT_EQ(t->Position(), Vector3(0, 0, 0));

    Tweens::LocalMoveX(t, 7.0f, 1.0f);
    Tweens::ScaleZ(t, 3.0f, 1.0f);
    Tweens::KillAll(true);
    // The move before left the child at the world origin, which is local {-100, 0, 0}. Only x is
    // replaced; y and z keep their zeros.
    EXPECT_EQ(t->LocalPosition(), Vector3(7, 0, 0));
    EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 3));

    // The last argument rounds to whole numbers, and the offset is added before that: {7.4, 1.6,
    // 0} becomes {7, 2, 0}.
    Tweens::LocalMove(t, Vector3(0.4f, 1.6f, 0), 1.0f, true).SetRelative();
    Tweens::KillAll(true);
    EXPECT_EQ(t->LocalPosition(), Vector3(7, 2, 0));
}

TEST_F(TweenTest, ShortcutsRejectANullTransform) {
    EXPECT_THROW(Tweens::LocalMove(nullptr, Vector3(), 1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::ShakeRotation(nullptr, 1.0f), std::invalid_argument);
    // The null check has to come before anything is registered, so a refused call leaves no tween
    // behind.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RotationModes) {
    Engine::Transform* t = NewTransform();
    // Fast takes the short way: 350 degrees is 10 degrees back.
    Tweens::LocalRotate(t, Vector3(0, 0, 350), 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_EQ(t->LocalRotation(), Quaternion::Euler(0, 0, -2.5f));
    // Stops without completing, so the rotation stays where it was and has to be reset for the
    // next part.
    Tweens::KillAll();

    t->SetLocalRotation(Quaternion::Identity());
    // This mode keeps whole turns: an eighth of 720 degrees is 90, and three eighths are 270. By
    // the short way, 720 degrees would be no turn at all.
    Tween::Handle spin =
        Tweens::LocalRotate(t, Vector3(0, 0, 720), 1.0f, Tween::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(1, 0.125f);
    EXPECT_EQ(t->LocalRotation(), Quaternion::Euler(0, 0, 90));
    Step(1, 0.25f);
    EXPECT_EQ(t->LocalRotation(), Quaternion::Euler(0, 0, 270));
    spin.Kill();

    t->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    // A relative rotation keeps its full turn even in the default mode: 30 + 360 / 4 = 120.
    Tweens::LocalRotate(t, Vector3(0, 0, 360), 1.0f).SetRelative().SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_EQ(t->LocalRotation(), Quaternion::Euler(0, 0, 120));
}

TEST_F(TweenTest, ColourAndAlphaTweens) {
    Engine::Color colour(1, 0, 0, 1);
    auto get = [&] { return colour; };
    auto set = [&](Engine::Color c) { colour = c; };
    Tweens::To(get, set, Engine::Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    // Both tweens write the same colour, and this one may change only its alpha. The colour tween
    // carries alpha 1 throughout, so 0.5 shows that the alpha tween has the last word, while r and
    // b show that it leaves them alone.
    Tweens::ToAlpha(get, set, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.b, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

TEST_F(TweenTest, ShakesMoveAndEndAtTheRestValue) {
    // A fixed seed makes the random shake, and with it the lower bound checked below, the same in
    // every run.
    Engine::Random::InitState(7);
    Engine::Transform* t = NewTransform();
    t->SetLocalPosition(Vector3(1, 2, 3));
    t->SetLocalEulerAngles(Vector3(0, 0, 10));
    // Kept as read back from the transform, for the comparison at the end.
    const Quaternion rest = t->LocalRotation();
    bool done = false;
    Tweens::ShakePosition(t, 1.0f, 50.0f, 20, 90.0f, false, false).OnComplete([&] { done = true; });
    Tweens::ShakeRotation(t, 0.2f, 2.0f, 20, 90.0f);
    float largest = 0.0f;
    // Twenty frames of 0.07 s are 1.4 s, enough for the longer shake of 1 s. The loop stops as
    // soon as that one completes.
    for (int i = 0; i < 20 && !done; ++i) {
        Step(1, 0.07f);
        largest = std::fmax(largest, Vector3::Distance(t->LocalPosition(), Vector3(1, 2, 3)));
    }
    EXPECT_TRUE(done);
    EXPECT_GT(largest, 10.0f);
    // A strength of 50 on each of three axes can move the object by at most 50 * sqrt(3), about
    // 86.6.
    EXPECT_LE(largest, 50.0f * std::sqrt(3.0f) + 1e-3f);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t->LocalRotation(), rest);
}

TEST_F(TweenTest, ShakesRepeatForTheSameSeedAndSnap) {
    auto run = [this](int seed) {
        // Tweens and random state both start afresh, so nothing from the previous run can
        // influence this one.
        Engine::Runtime::Reset();
        Engine::Random::InitState(seed);
        Engine::Transform* t = NewTransform();
        Tweens::ShakePosition(t, 1.0f, 10.0f, 10, 90.0f, true);
        std::vector<float> xs;
        for (int i = 0; i < 5; ++i) {
            Step(1, 0.13f);
            Vector3 p = t->LocalPosition();
            // With rounding on, each written coordinate is a whole number.
            EXPECT_EQ(p.x, std::round(p.x));
            // Packs the three whole numbers into one value. It stays exact in a float and
            // unambiguous as long as each is smaller than 50 in size.
            xs.push_back(p.x + 100 * p.y + 10000 * p.z);
        }
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(TweenTest, PunchScaleSwingsPastTheStartAndReturns) {
    Engine::Transform* t = NewTransform();
    Tweens::PunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.5f, 10, 1.0f);
    float highest = 1.0f;
    float lowest = 1.0f;
    // Fifty frames of 0.01 s span the 0.5 s of the punch, finely enough to catch its highest
    // point.
    for (int i = 0; i < 50; ++i) {
        Step(1, 0.01f);
        highest = std::fmax(highest, t->LocalScale().x);
        lowest = std::fmin(lowest, t->LocalScale().x);
    }
    EXPECT_NEAR(highest, 1.5f, 1e-3f);
    EXPECT_LT(lowest, 1.0f);
    // The swing to the other side may not be larger than the punch itself, 1 - 0.5.
    EXPECT_GT(lowest, 0.5f - 1e-3f);
    EXPECT_EQ(t->LocalScale(), Vector3::One());
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterTheDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Step(1, 0.3f);
    EXPECT_EQ(calls, 0);
    // Runs on to 1.8 s, long past the one call at 0.5 s.
    Step(5, 0.3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweenStartedInACallbackMovesFromTheNextFrame) {
    float other = 0.0f;
    Unit(0.1f).OnComplete(
        [&] { Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear); });
    Step(1, 0.2f);
    // The first tween ended 0.1 s into this frame, but the new one gets none of the time left
    // over.
    EXPECT_FLOAT_EQ(other, 0.0f);
    Step(1, 0.2f);
    EXPECT_FLOAT_EQ(other, 0.2f);
}

/// Reads a value in Update and in LateUpdate of every frame.
class FrameReader final : public Engine::Behaviour {
public:
    // Must be set before the first frame, since both methods read through it unchecked.
    const float* value = nullptr;
    std::vector<float> inUpdate, inLateUpdate;

    void Update() override { inUpdate.push_back(*value); }
    void LateUpdate() override { inLateUpdate.push_back(*value); }
};

TEST_F(TweenTest, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
    auto* reader = Engine::SceneObject::Create("reader")->AddComponent<FrameReader>();
    reader->value = &value;
    Unit();
    // Each frame records the value twice, and the difference between the two lists shows that the
    // tween moved in between.
    Step(2, 0.25f);
    EXPECT_EQ(reader->inUpdate, (std::vector<float>{0.0f, 0.25f})) << "Update sees the previous frame's value";
    EXPECT_EQ(reader->inLateUpdate, (std::vector<float>{0.25f, 0.5f})) << "LateUpdate sees this frame's";
}

TEST_F(TweenTest, EngineResetClearsEveryTweenSilently) {
    int callbacks = 0;
    Handle h = Unit().OnKill([&] { ++callbacks; });
    Engine::Runtime::Reset();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Step(5, 0.3f);
    // A reset drops tweens without their kill callbacks, unlike Kill().
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

} // namespace
