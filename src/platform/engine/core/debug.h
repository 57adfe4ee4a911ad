// The engine's debug log: info, warning and error lines with an optional context object.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// Text form of the context object at the time of logging; empty without one.
    std::string context;
};

/// The debug log. Every line is echoed to standard error (unless switched off) and handed to the
/// installed sinks; counts per level are kept for run reports.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void SetEchoToStandardError(bool echo);
    /// A sink sees every line after it is added; the returned id removes it.
    static int AddSink(std::function<void(const LogEntry&)> sink);
    static void RemoveSink(int id);

    static std::size_t Count(LogLevel level);
    static void ResetCounts();
};

/// Records every log line while it lives (tests use it to assert on the exact lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    /// Only the messages, in order.
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId;
};

} // namespace Engine
