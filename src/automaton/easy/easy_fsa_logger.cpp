// EasyFsaLogger: the registrations of it and of its logging base.
#include "automaton/easy/easy_fsa_logger.h"

namespace Corvane::FSA::Components {

// Registers the logging base for the easy trigger and automaton types, then the concrete logger on
// top of it. The specialization sits in the outer namespace because it must be defined in one that
// encloses the template.
template <>
const Reflect::Registrar FsaLoggingComponent<Easy::EasyTrigger*, Easy::EasyFsa>::_registration =
    Reflect::Class<FsaLoggingComponent<Easy::EasyTrigger*, Easy::EasyFsa>>(
        "Corvane::FSA::Components::FsaLoggingComponent<EasyTrigger, EasyFsa>")
        .Base<Engine::Behaviour>()
        .Field("_fsa", &FsaLoggingComponent<Easy::EasyTrigger*, Easy::EasyFsa>::_fsa);

} // namespace Corvane::FSA::Components

namespace Corvane::FSA::Components::Easy {

// Adds no field: the automaton to log is set through the base's registered one.
const Reflect::Registrar EasyFsaLogger::_registration =
    Reflect::Class<EasyFsaLogger>("Corvane::FSA::Components::Easy::EasyFsaLogger")
        .Base<FsaLoggingComponent<EasyTrigger*, EasyFsa>>();

} // namespace Corvane::FSA::Components::Easy
