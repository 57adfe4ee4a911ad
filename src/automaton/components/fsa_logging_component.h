// FsaLoggingComponent: a scene component that writes the log lines of an automaton component to the debug log.
#pragma once

#include <memory>
#include <string>

#include "automaton/logging/fsa_logger.h"
#include "automaton/logging/i_fsa_logger.h"
#include "automaton/subscription.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"

namespace Corvane::FSA::Components {

/// TFsa is the automaton component type (an FsaComponent) set on the object; without one the component logs an
/// error when it wakes and stays inert. The automaton component may be destroyed first: the logger goes with it.
template <typename TTrigger, typename TFsa>
class FsaLoggingComponent : public Engine::Behaviour, public Logging::IFsaLogger {
public:
    /// Also the engine's first-frame call of the component: a started logger stays as it is.
    void Start() override {
        if (_logger)
            _logger->Start();
    }
    void Stop() override {
        if (_logger)
            _logger->Stop();
    }

    void Awake() final {
        TFsa* fsa = _fsa.Get();
        if (!fsa) {
            Engine::Debug::LogError("FSA was not set in the inspector.", this);
            return;
        }
        _loggedFsa = fsa;
        _logger = std::make_unique<Logging::FsaLogger<TTrigger>>(static_cast<IFsa<TTrigger>&>(*fsa),
                                                                 [this](const std::string& message) { Log(message); });
        // The logger unsubscribes while the automaton component still exists.
        _destroyingSubscription = fsa->Destroying().Add([this](IFsa<TTrigger>&) {
            _logger.reset();
            _loggedFsa = nullptr;
        });
        OnAwaken();
    }
    void OnEnable() final {
        Start();
        OnEnabled();
    }
    void OnDisable() final {
        Stop();
        OnDisabled();
    }

    ~FsaLoggingComponent() override {
        if (_loggedFsa)
            _loggedFsa->Destroying().Remove(_destroyingSubscription);
    }

protected:
    FsaLoggingComponent() = default;

    /// Writes to the debug log only while the component is enabled.
    virtual void Log(const std::string& message) {
        if (GetEnabled())
            Engine::Debug::Log(message, this);
    }
    virtual void OnAwaken() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    /// Defined by the source file of each instantiation that is used in scenes.
    static const Reflect::Registrar _registration;

    Engine::Ref<TFsa> _fsa;
    std::unique_ptr<Logging::FsaLogger<TTrigger>> _logger;
    /// The automaton component the logger is on, until that component is destroyed.
    TFsa* _loggedFsa = nullptr;
    Subscription _destroyingSubscription;
};

} // namespace Corvane::FSA::Components
