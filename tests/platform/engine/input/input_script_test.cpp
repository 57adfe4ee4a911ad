// Scripted pointer and key input as the frame sees it.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/input.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/input/input_script.h"

namespace EngineTests {
namespace {

using Engine::Input;
using Engine::InputScript;
using Engine::KeyCode;
using Engine::Vector2;

class InputScriptTest : public ::testing::Test {
protected:
    // The input and script calls are all static, so state would carry over between tests without a
    // reset on both sides.
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }

    struct Frame {
        bool held, down, up;
        Vector2 position;
    };
    // Runs one frame of a sixtieth of a second and only then reads the pointer, so each record
    // shows the input as that frame left it.
    static Frame Step() {
        Engine::Runtime::Step(1.0f / 60.0f);
        return {Input::GetPointer(), Input::GetPointerDown(), Input::GetPointerUp(), Input::PointerPosition()};
    }
};

TEST_F(InputScriptTest, DragPressesMovesInEqualStepsAndReleases) {
    InputScript::Drag({100, 100}, {100, 400}, 3);
    std::vector<Frame> frames;
    while (!InputScript::IsIdle())
        frames.push_back(Step());
    // One more frame after the script has run dry shows that the release flag does not last beyond
    // its own frame.
    frames.push_back(Step());

    // One press, three moves, one release and the extra idle frame make 6. The assertion stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(6u, frames.size());
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(Vector2(100, 100), frames[0].position);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(frames[i].held);
        EXPECT_FALSE(frames[i].down);
        // The 300 units are split over 3 steps of 100, so frame 2 is at y = 300 and frame 3 is
        // already at the end point.
        EXPECT_EQ(Vector2(100, 100 + 100.0f * i), frames[i].position);
    }
    EXPECT_TRUE(frames[4].up);
    EXPECT_EQ(Vector2(100, 400), frames[4].position);
    EXPECT_FALSE(frames[5].held || frames[5].up);
}

TEST_F(InputScriptTest, KeyPressIsDownForOneFrameAndHeldForItsLength) {
    InputScript::PressKey(KeyCode::Space, 3);
    std::vector<bool> held, down, up;
    for (int i = 0; i < 5; ++i) {
        Engine::Runtime::Step(1.0f / 60.0f);
        held.push_back(Input::GetKey(KeyCode::Space));
        down.push_back(Input::GetKeyDown(KeyCode::Space));
        up.push_back(Input::GetKeyUp(KeyCode::Space));
    }
    // The key is held for frames 0 to 2. The up flag comes on frame 3, the first frame in which
    // the key is no longer held.
    EXPECT_EQ((std::vector<bool>{true, true, true, false, false}), held);
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), down);
    EXPECT_EQ((std::vector<bool>{false, false, false, true, false}), up);
}

TEST_F(InputScriptTest, ResetDropsQueuedSteps) {
    InputScript::Wait(10);
    InputScript::Tap({1, 1});
    // The count is 3 although the wait alone is 10, so it counts queued entries and not the length
    // of the wait.
    EXPECT_EQ(3, InputScript::PendingSteps());
    Engine::Runtime::Reset();
    EXPECT_TRUE(InputScript::IsIdle());
}

} // namespace
} // namespace EngineTests
