// FsaLoggingComponent: a scene component that writes the log lines of an automaton component to the debug log.
#pragma once

#include <memory>
#include <string>

#include "automaton/logging/fsa_logger.h"
#include "automaton/logging/i_fsa_logger.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"

namespace Corvane::FSA::Components {

/// TFsa is the automaton component type (an IFsa<TTrigger>) set on the object; without one the component
/// logs an error when it wakes and stays inert.
template <typename TTrigger, typename TFsa>
class FsaLoggingComponent : public Engine::Behaviour, public Logging::IFsaLogger {
public:
    void Start() override {
        if (_logger && LoggedFsaAlive())
            _logger->Start();
    }
    void Stop() override {
        if (_logger && LoggedFsaAlive())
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
        // A logger still subscribed to an automaton component that is already gone must not touch it to
        // unsubscribe; it is left behind (a few bytes) rather than read freed memory.
        if (_logger && !LoggedFsaAlive())
            (void)_logger.release();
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
    bool LoggedFsaAlive() const { return _fsa.Get() == _loggedFsa; }

    /// Defined by the source file of each instantiation that is used in scenes.
    static const Reflect::Registrar _registration;

    Engine::Ref<TFsa> _fsa;
    std::unique_ptr<Logging::FsaLogger<TTrigger>> _logger;
    TFsa* _loggedFsa = nullptr;
};

} // namespace Corvane::FSA::Components
