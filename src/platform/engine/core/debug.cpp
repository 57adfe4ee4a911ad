// The engine's debug log.
#include "platform/engine/core/debug.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "platform/engine/core/object.h"

namespace Engine {
namespace {

// Passes each log line through `Write`, which counts it by level, echoes it to standard error if
// that is on, and hands it to the sinks in the order they were added. One `LogState` holds the
// switch, the sinks and the counts for the whole process. `LogCapture` is itself a sink, storing
// entries from its construction to its destruction.
struct LogState {
    bool echo = true;
    int nextSinkId = 1;
    std::vector<std::pair<int, std::function<void(const LogEntry&)>>> sinks;
    std::array<std::size_t, 3> counts{};
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    default:
        return "";
    }
}

} // namespace

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    // The context becomes text here, so an entry stays readable after its object is destroyed.
    LogEntry entry{level, std::string(message), context ? context->ToString() : std::string()};
    // The level is the index: Info 0, Warning 1, Error 2. A further level needs a larger `counts`.
    ++state.counts[static_cast<std::size_t>(level)];
    if (state.echo) {
        std::cerr << Prefix(level) << entry.message;
        if (!entry.context.empty())
            std::cerr << "  (" << entry.context << ")";
        std::cerr << '\n';
    }
    // A sink may add or remove sinks; walk a copy of the ids.
    auto sinks = state.sinks;
    // A sink removed during this walk still gets this entry; one added during it does not.
    for (auto& [id, sink] : sinks)
        sink(entry);
}

void Debug::SetEchoToStandardError(bool echo) {
    State().echo = echo;
}

int Debug::AddSink(std::function<void(const LogEntry&)> sink) {
    LogState& state = State();
    int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& s) { return s.first == id; }), sinks.end());
}

std::size_t Debug::Count(LogLevel level) {
    return State().counts[static_cast<std::size_t>(level)];
}
void Debug::ResetCounts() {
    State().counts = {};
}

// The sink captures `this`, so the object must stay at its address until the destructor removes
// the sink.
LogCapture::LogCapture() : _sinkId(Debug::AddSink([this](const LogEntry& e) { _entries.push_back(e); })) {}
LogCapture::~LogCapture() {
    Debug::RemoveSink(_sinkId);
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (const auto& e : _entries)
        out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.level == level)
            out.push_back(e.message);
    return out;
}

// Compares whole messages: with "Load failed: x" recorded, "Load failed" is not found.
bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.message == message; });
}

} // namespace Engine
