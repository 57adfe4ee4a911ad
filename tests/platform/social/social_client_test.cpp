// The simulated social SDK: initialisation outcome and timing, the shown/hidden callback, activation reports.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/time.h"
#include "platform/social/social_client.h"
#include "support/engine_fixture.h"

namespace {

using SocialSdk::SocialClient;

// The simulated client is started with two callbacks, one for the outcome and one for shown or
// hidden, and both write to a single list. The tests step frames and compare that list, so the
// order and the frame of each callback are checked together.
class SocialClientTest : public TestSupport::EngineTest {
protected:
    void Init() {
        SocialClient::Init(
            [this] {
                calls.push_back(std::to_string(Engine::Time::FrameCount()) + " done " +
                                (SocialClient::IsInitialized() ? "ok" : "failed"));
            },
            [this](bool shown) { calls.push_back(std::string(shown ? "shown" : "hidden")); });
    }
    std::vector<std::string> calls;
};

TEST_F(SocialClientTest, InitializationSucceedsAfterItsDelayInALaterFrame) {
    // With frames of 0.1 the delay of 0.15 has passed only at 0.2, so the callback comes in frame
    // 2.
    SocialClient::SetSimulation({.initDelay = 0.15f});
    Init();
    SocialClient::ActivateApp();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SocialClient::IsInitialized());
    Step(3, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"2 done ok"}));
    SocialClient::ActivateApp();
    // Two activations were made, but the one before initialization finished is not counted.
    EXPECT_EQ(SocialClient::ActivationCount(), 1);

    SocialClient::SimulateGameShown(false);
    SocialClient::SimulateGameShown(true);
    // Shown and hidden reports wait for the next frame and then arrive in order.
    EXPECT_EQ(calls.size(), 1u);
    Step(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"2 done ok", "hidden", "shown"}));
}

TEST_F(SocialClientTest, AConfiguredFailureLeavesTheSdkUninitialized) {
    SocialClient::SetSimulation({.initDelay = 0.0f, .failInitialization = true});
    Init();
    Step(1, 0.1f);
    // Even with no delay the callback waits for the first frame instead of running inside Init.
    EXPECT_EQ(calls, (std::vector<std::string>{"1 done failed"}));
    SocialClient::ActivateApp();
    EXPECT_EQ(SocialClient::ActivationCount(), 0);
}

} // namespace
