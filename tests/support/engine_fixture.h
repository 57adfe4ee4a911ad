// A clean engine for every test: no objects, time at zero, an empty in-memory settings store, the log
// captured and kept off standard error.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/settings/settings.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetEchoToStandardError(false);
        Engine::Runtime::Reset();
        Engine::Settings::SetStore(nullptr);
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        Engine::Debug::SetEchoToStandardError(true);
    }

    /// Steps `frames` frames of `frameTime` seconds.
    static void Step(int frames = 1, float frameTime = 1.0f / 60.0f) { Engine::Runtime::StepFrames(frames, frameTime); }

    Engine::LogCapture log;
};

/// A shared list of calls that test components append to, in order.
class Trace {
public:
    void Add(std::string entry) { _entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<std::string> _entries;
};

} // namespace TestSupport
