// Haptic requests are recorded in order and reach the output, None excepted.
#include <vector>

#include <gtest/gtest.h>

#include "platform/haptics/haptic_player.h"
#include "platform/reflect/type_of.h"
#include "support/engine_fixture.h"

namespace {

using Haptics::HapticPlayer;
using Haptics::HapticTypes;

// HapticPlayer is driven through its static interface: each Play is logged with its options and
// frame, and then handed to the installed output. The output here keeps only the types it
// receives, so a test can compare the log with what was really played. The fixture takes the
// output out again after each test.
class RecordingOutput : public Haptics::HapticOutput {
public:
    void Play(HapticTypes type, const Haptics::HapticOptions&) override { played.push_back(type); }
    std::vector<HapticTypes> played;
};

class HapticPlayerTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        // The output is a local of the test body and is already destroyed when this runs, so the
        // player must not keep its address.
        HapticPlayer::SetOutput(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(HapticPlayerTest, RequestsAreRecordedWithDefaultOptionsAndForwarded) {
    RecordingOutput output;
    HapticPlayer::SetOutput(&output);
    Step(2);
    HapticPlayer::Play(HapticTypes::Success);
    HapticPlayer::Play(HapticTypes::None);
    HapticPlayer::Play(HapticTypes::HeavyImpact, {.controllerRumble = true});

    const auto& requests = HapticPlayer::Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].type, HapticTypes::Success);
    EXPECT_FALSE(requests[0].options.fallbackToVibrate);
    EXPECT_FALSE(requests[0].options.controllerRumble);
    // Two steps ran before the requests, so they carry frame 2.
    EXPECT_EQ(requests[0].frame, 2);
    EXPECT_EQ(requests[1].type, HapticTypes::None);
    EXPECT_TRUE(requests[2].options.controllerRumble);
    EXPECT_EQ(output.played, (std::vector<HapticTypes>{HapticTypes::Success, HapticTypes::HeavyImpact}));

    Engine::Runtime::Reset();
    // The log is static and outlives a test, so the runtime reset has to empty it.
    EXPECT_TRUE(HapticPlayer::Requests().empty());
}

TEST(HapticTypes, TheTenTypesAreNamedInTheirOrder) {
    const Reflect::Type& type = Reflect::TypeOf<HapticTypes>();
    const char* names[] = {"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                           "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    ASSERT_EQ(type.EnumValues().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(type.EnumValues()[i].name, names[i]);
        // The value must equal the position, from Selection at 0 to None at 9, so inserting a type
        // in the middle breaks this.
        EXPECT_EQ(type.EnumValues()[i].value, i);
    }
}

} // namespace
