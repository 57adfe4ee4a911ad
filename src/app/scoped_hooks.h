// Log sinks and frame hooks that remove themselves when their owner goes.
#pragma once

#include <functional>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"

namespace App {

// Ties a log sink or a frame hook to an object's lifetime: the constructor registers the callback
// and keeps its id, and the destructor removes it by that id.
class ScopedLogSink {
public:
    explicit ScopedLogSink(std::function<void(const Engine::LogEntry&)> sink)
        : _id(Engine::Debug::AddSink(std::move(sink))) {}
    ~ScopedLogSink() { Engine::Debug::RemoveSink(_id); }
    // A copy would share the id and remove the same sink twice.
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int _id;
};

class ScopedFrameHook {
public:
    ScopedFrameHook(Engine::FramePhase phase, std::function<void()> hook)
        : _id(Engine::Runtime::AddHook(phase, std::move(hook))) {}
    // Whatever the hook captures must live until this point.
    ~ScopedFrameHook() { Engine::Runtime::RemoveHook(_id); }
    ScopedFrameHook(const ScopedFrameHook&) = delete;
    ScopedFrameHook& operator=(const ScopedFrameHook&) = delete;

private:
    int _id;
};

} // namespace App
