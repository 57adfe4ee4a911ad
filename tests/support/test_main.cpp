// The main of every test program: the frame's systems go in before the first test steps the engine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/frame/frame_participants.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    Frame::FrameParticipants::Install();
    return RUN_ALL_TESTS();
}
