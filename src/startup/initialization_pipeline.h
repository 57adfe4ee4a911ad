// Runs the start-up steps found on its object and below it, one after another, and reports progress.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"

namespace Corvane::Bootstrap {

class InitializationPipeline final : public Engine::Behaviour {
public:
    /// In [0, 1].
    float Progress() const { return _progress; }
    const std::string& Status() const { return _status; }
    /// Raised whenever `Status` or `Progress` changes.
    Engine::Event<>& StateChanged() { return _stateChanged; }

    void Start() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Routine Run();
    void OnStatusChanged(std::string status);
    void OnProgressChanged(int done, int total);

    int _totalStepsCountOffset = 0;
    float _progress = 0.0f;
    std::string _status = "Initializing";
    Engine::Event<> _stateChanged;
};

} // namespace Corvane::Bootstrap
