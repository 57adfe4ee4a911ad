// Haptic requests: the record and the output.
#include "platform/haptics/haptic_player.h"

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace Haptics {

namespace {

// Keeps a log of haptic requests and forwards them to an optional output. The public calls share
// one State, built on first use, which is also when its reset hook is added. That hook empties the
// log and leaves the output alone.
struct State {
    std::vector<HapticRequest> requests;
    HapticOutput* output = nullptr;
    State() {
        Engine::Runtime::AddResetHook([this] { requests.clear(); });
    }
};

State& Get() {
    static State state;
    return state;
}

} // namespace

[[maybe_unused]] const Reflect::Registrar hapticTypesRegistration =
    Reflect::Class<HapticTypes>("Haptics::HapticTypes")
        .Value("Selection", HapticTypes::Selection)
        .Value("Success", HapticTypes::Success)
        .Value("Warning", HapticTypes::Warning)
        .Value("Failure", HapticTypes::Failure)
        .Value("LightImpact", HapticTypes::LightImpact)
        .Value("MediumImpact", HapticTypes::MediumImpact)
        .Value("HeavyImpact", HapticTypes::HeavyImpact)
        .Value("RigidImpact", HapticTypes::RigidImpact)
        .Value("SoftImpact", HapticTypes::SoftImpact)
        .Value("None", HapticTypes::None);

void HapticPlayer::Play(HapticTypes type, HapticOptions options) {
    State& s = Get();
    // Recorded before the output is considered, so None and requests made without an output are
    // logged too.
    s.requests.push_back({type, options, Engine::Time::FrameCount(), Engine::Time::UnscaledTime()});
    if (s.output && type != HapticTypes::None)
        s.output->Play(type, options);
}

const std::vector<HapticRequest>& HapticPlayer::Requests() {
    // This is the live log, not a copy: a later Play or clear changes it and can invalidate
    // iterators.
    return Get().requests;
}

void HapticPlayer::ClearRequests() {
    Get().requests.clear();
}

void HapticPlayer::SetOutput(HapticOutput* output) {
    // The raw pointer must stay valid until it is replaced or set to null.
    Get().output = output;
}

} // namespace Haptics
