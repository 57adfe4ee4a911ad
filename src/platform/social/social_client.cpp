// The simulated social SDK and its callback queue.
#include "platform/social/social_client.h"

#include <vector>

#include "platform/engine/core/callback_queue.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace SocialSdk {

namespace {

// Keeps one process-wide state for a simulated social SDK and turns its requests into delayed
// callbacks. Init and SimulateGameShown only queue work; DeliverDue later runs what is due, and
// that is when the initialised flag changes. ActivateApp counts nothing until then.
struct State {
    bool initialized = false;
    bool initializing = false;
    int activations = 0;
    SocialSimulation simulation;
    std::function<void(bool)> onHideUnity;
    Engine::CallbackQueue queue;

    // The hook overwrites this object with one built through the Clean constructor, which adds no
    // hook, so a reset leaves a single hook registered.
    State() {
        Engine::Runtime::AddResetHook([this] { *this = State(Clean{}); });
    }
    struct Clean {};
    explicit State(Clean) {}

    void Queue(float delay, std::function<void()> deliver) { queue.Queue(delay, std::move(deliver)); }

    void Deliver() { queue.Deliver(); }
};

State& Get() {
    static State state;
    return state;
}

} // namespace

void SocialClient::DeliverDue() {
    Get().Deliver();
}

bool SocialClient::IsInitialized() {
    return Get().initialized;
}

void SocialClient::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    State& s = Get();
    // A call made while another is pending is dropped with both its callbacks.
    if (s.initializing)
        return;
    s.initializing = true;
    s.onHideUnity = std::move(onHideUnity);
    s.Queue(s.simulation.initDelay, [&s, done = std::move(onInitComplete)] {
        // Both flags are settled before `done` runs, so it can read the outcome or call Init
        // again. It runs on failure too.
        s.initializing = false;
        s.initialized = !s.simulation.failInitialization;
        if (done)
            done();
    });
}

void SocialClient::ActivateApp() {
    if (Get().initialized)
        ++Get().activations;
}

int SocialClient::ActivationCount() {
    return Get().activations;
}

void SocialClient::SetSimulation(const SocialSimulation& simulation) {
    Get().simulation = simulation;
}

void SocialClient::SimulateGameShown(bool isGameShown) {
    State& s = Get();
    s.Queue(0.0f, [&s, isGameShown] {
        if (s.onHideUnity)
            s.onHideUnity(isGameShown);
    });
}

} // namespace SocialSdk
