// EasyFsaLogger: writes the log lines of an easy automaton to the debug log.
#pragma once

#include "automaton/components/fsa_logging_component.h"
#include "automaton/easy/easy_fsa.h"

namespace Corvane::FSA::Components::Easy {

class EasyFsaLogger : public FsaLoggingComponent<EasyTrigger*, EasyFsa> {
public:
    EasyFsaLogger() = default;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::FSA::Components::Easy
