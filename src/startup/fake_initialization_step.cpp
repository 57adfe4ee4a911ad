// The waiting step.
#include "startup/fake_initialization_step.h"

namespace Corvane::Bootstrap {

// Holds up the pipeline for the registered duration, one second by default, by suspending its
// routine, so frames go on while it waits.
const Reflect::Registrar FakeInitializationStep::_registration =
    Reflect::Class<FakeInitializationStep>("Corvane::Bootstrap::FakeInitializationStep")
        .Base<InitializationStepBase>()
        .Field("_duration", &FakeInitializationStep::_duration);

Engine::Routine FakeInitializationStep::Process() {
    co_await Engine::WaitSeconds{_duration};
}

} // namespace Corvane::Bootstrap
