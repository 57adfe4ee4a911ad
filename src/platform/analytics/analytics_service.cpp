// The analytics buffer, its JSON lines and the in-memory record.
#include "platform/analytics/analytics_service.h"

#include <fstream>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace AnalyticsSdk {

namespace {

// Keeps reported events in one growing list, with an index splitting it into written and unwritten
// parts. Reporting appends an event and triggers a send once enough are unwritten; sending appends
// the unwritten tail to the log file and moves the index. Nothing is removed from the list before
// an engine reset, so the full record stays readable after a send.
struct State {
    std::filesystem::path directory;
    std::vector<AnalyticsEvent> events;
    /// Index in `events` of the first event not yet written.
    std::size_t firstUnsent = 0;
    State() {
        Engine::Runtime::AddResetHook([this] {
            directory.clear();
            events.clear();
            // Must be reset together with events: an index beyond the emptied list would make the
            // unsigned subtraction in BufferedCount wrap to a huge value.
            firstUnsent = 0;
        });
    }
};

State& Get() {
    static State state;
    return state;
}

} // namespace

void AnalyticsService::Start(const std::filesystem::path& dataDirectory) {
    Get().directory = dataDirectory;
}

std::filesystem::path AnalyticsService::LogFile() {
    return Get().directory.empty() ? std::filesystem::path{} : Get().directory / "analytics.jsonl";
}

void AnalyticsService::ReportEvent(const std::string& eventName, const Parameters& parameters) {
    if (!parameters.is_object() && !parameters.is_null()) {
        Engine::Debug::LogError("AnalyticsSdk: parameters of \"" + eventName + "\" are not a map");
        return;
    }
    State& s = Get();
    s.events.push_back({eventName, parameters.is_null() ? Parameters::object() : parameters, Engine::Time::FrameCount(),
                        Engine::Time::UnscaledTime()});
    // Tests for at least the limit, not equality, so after a failed write at 64 events the 65th
    // tries again.
    if (BufferedCount() >= BufferLimit)
        SendBufferedEvents();
}

void AnalyticsService::SendBufferedEvents() {
    State& s = Get();
    // Without a directory the index stays put, so events reported before Start are written by a
    // later send.
    if (s.directory.empty() || s.firstUnsent == s.events.size())
        return;
    std::ofstream out(LogFile(), std::ios::app | std::ios::binary);
    std::string lines;
    for (std::size_t i = s.firstUnsent; i < s.events.size(); ++i)
        lines += ToJsonLine(s.events[i]) + "\n";
    out << lines;
    // Pushes the buffered bytes out before the stream is tested, so a write error shows up in the
    // check below.
    out.flush();
    // A failed write keeps the events buffered for the next send.
    if (!out) {
        Engine::Debug::LogWarning("AnalyticsSdk: could not write " + LogFile().string());
        return;
    }
    s.firstUnsent = s.events.size();
}

const std::vector<AnalyticsEvent>& AnalyticsService::Events() {
    return Get().events;
}

std::size_t AnalyticsService::BufferedCount() {
    return Get().events.size() - Get().firstUnsent;
}

std::string AnalyticsService::ToJsonLine(const AnalyticsEvent& event) {
    Parameters line = Parameters::object();
    line["event"] = event.name;
    line["parameters"] = event.parameters;
    line["frame"] = event.frame;
    line["time"] = event.time;
    // Indent -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8
    // instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace AnalyticsSdk
