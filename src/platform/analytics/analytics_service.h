// The analytics SDK: events with parameter maps, buffered and written as JSON lines to the data directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace AnalyticsSdk {

/// An object of ints, bools, floats, strings and nested objects; keys keep their insertion order.
using Parameters = nlohmann::ordered_json;

struct AnalyticsEvent {
    std::string name;
    Parameters parameters;
    int frame = 0;
    /// Unscaled seconds since start.
    float time = 0.0f;
};

/// Events are appended to `analytics.jsonl` in the data directory, one JSON object a line, when sent or when
/// the buffer fills. Without a data directory they are kept in memory only. The engine reset clears everything.
class AnalyticsService {
public:
    static void Start(const std::filesystem::path& dataDirectory);
    static std::filesystem::path LogFile();

    /// Parameters must be an object (null counts as empty); anything else is refused with an error.
    static void ReportEvent(const std::string& eventName, const Parameters& parameters);
    /// Writes the buffered events now.
    static void SendBufferedEvents();

    /// Every event reported since start, in order.
    static const std::vector<AnalyticsEvent>& Events();
    static std::size_t BufferedCount();
    /// The line written for an event.
    static std::string ToJsonLine(const AnalyticsEvent& event);

    static constexpr std::size_t BufferLimit = 64;
};

} // namespace AnalyticsSdk
