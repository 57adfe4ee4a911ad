// IFsaLogger: something that turns an automaton's events into log lines while started; LogAction takes a line.
#pragma once

#include <functional>
#include <string>

namespace Corvane::FSA::Logging {

/// Receives one finished line (no trailing newline).
using LogAction = std::function<void(const std::string& message)>;

class IFsaLogger {
public:
    virtual ~IFsaLogger() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;

protected:
    IFsaLogger() = default;
    IFsaLogger(const IFsaLogger&) = default;
    IFsaLogger& operator=(const IFsaLogger&) = default;
};

} // namespace Corvane::FSA::Logging
