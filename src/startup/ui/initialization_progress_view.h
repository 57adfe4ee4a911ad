// The loading view: shows the pipeline's progress as a formatted percentage.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/text.h"
#include "startup/initialization_pipeline.h"

namespace Corvane::Bootstrap::UI {

class InitializationProgressView final : public Engine::Behaviour {
public:
    /// The status line is never shown.
    static constexpr bool ShouldDisplayStatus = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void RefreshProgress();
    void RefreshStatus();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<InitializationPipeline> _pipeline;
    Engine::Ref<Engine::Text> _progressText;
    std::string _progressFormat = "加载 {0:0}%...";
    Engine::Ref<Engine::Text> _statusText;
    Engine::Delegate<void()> _onProgressChanged;
};

} // namespace Corvane::Bootstrap::UI
