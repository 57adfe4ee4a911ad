// The window of right picks: its capacity, the oldest entry leaving first and the shares it computes.
#include <gtest/gtest.h>

#include "elements/basic_element.h"
#include "platform/engine/core/object.h"
#include "player/evolution/transformation_buffer.h"
#include "support/engine_fixture.h"

namespace {

using Core::Player::Evolution::BasicElement;
using Core::Player::Evolution::TransformationBuffer;

// Gives each test three separate elements. They are made only after the base SetUp, and nothing in
// the fixture deletes them.
class TransformationBufferTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = Engine::Object::New<BasicElement>();
        b = Engine::Object::New<BasicElement>();
        c = Engine::Object::New<BasicElement>();
    }

    BasicElement* a = nullptr;
    BasicElement* b = nullptr;
    BasicElement* c = nullptr;
};

// With room for five, a, a, a, b, b gives a 3 of 5, or 0.6. The sixth pick removes the first a and
// leaves a, a, b, b, b, so the shares swap while the count stays at 5.
TEST_F(TransformationBufferTest, ASixthPickPushesOutTheOldestSoTheSharesShiftToTheLatest) {
    TransformationBuffer buffer(5);
    for (BasicElement* e : {a, a, a, b, b})
        buffer.Enqueue(e);
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(a), 0.6f);
    buffer.Enqueue(b);
    EXPECT_EQ(buffer.Count(), 5);
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(a), 0.4f);
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(b), 0.6f);
    EXPECT_FLOAT_EQ(buffer.CalculateImpact({Engine::Ref<BasicElement>(a), Engine::Ref<BasicElement>(b)}), 1.0f);
}

TEST_F(TransformationBufferTest, DequeueTakesTheOldestAndDoesNothingOnAnEmptyWindow) {
    TransformationBuffer buffer(5);
    buffer.Dequeue();
    EXPECT_EQ(buffer.Count(), 0);
    buffer.Enqueue(a);
    buffer.Enqueue(b);
    buffer.Dequeue();
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(a), 0.0f);
    // One entry is left, yet its share is 1 of 5. The divisor is the capacity, not the number of
    // entries held, so a window that is not full cannot reach 1.
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(b), 0.2f);
}

TEST_F(TransformationBufferTest, TheListShareCountsEntriesOfItsMembersAndElementsByIdentity) {
    TransformationBuffer buffer(4);
    for (BasicElement* e : {a, b, c, c})
        buffer.Enqueue(e);
    // One a and two c make 3 of 4 entries.
    EXPECT_FLOAT_EQ(buffer.CalculateImpact({Engine::Ref<BasicElement>(a), Engine::Ref<BasicElement>(c)}), 0.75f);
    // Another asset of the same name is another element.
    BasicElement* twin = Engine::Object::New<BasicElement>();
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(twin), 0.0f);
    // The vector type is spelled out to choose the list overload, since bare braces could also fit
    // the one for a single element.
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(std::vector<Engine::Ref<BasicElement>>{}), 0.0f);
}

TEST_F(TransformationBufferTest, ACapacityBelowOneHoldsOneEntry) {
    TransformationBuffer buffer(0);
    // A capacity of 0 is raised to 1, so the second pick replaces the first and has the whole
    // share.
    EXPECT_EQ(buffer.Capacity(), 1);
    buffer.Enqueue(a);
    buffer.Enqueue(b);
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(b), 1.0f);
    EXPECT_FLOAT_EQ(buffer.CalculateImpact(a), 0.0f);
}

} // namespace
