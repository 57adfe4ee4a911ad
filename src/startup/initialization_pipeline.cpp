// The start-up pipeline.
#include "startup/initialization_pipeline.h"

#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/mathf.h"
#include "startup/i_initialization_step.h"

namespace Corvane::Bootstrap {

// Start launches one routine that collects the steps once and awaits them in turn, so no step
// begins before the previous one has ended. Listeners hear of each step twice: its description
// before it runs, and the new progress after it.
const Reflect::Registrar InitializationPipeline::_registration =
    Reflect::Class<InitializationPipeline>("Corvane::Bootstrap::InitializationPipeline")
        .Base<Engine::Behaviour>()
        .Field("_totalStepsCountOffset", &InitializationPipeline::_totalStepsCountOffset);

void InitializationPipeline::Start() {
    StartRoutine(Run());
}

Engine::Routine InitializationPipeline::Run() {
    std::vector<IInitializationStep*> steps;
    GetComponentsInChildren(steps);
    const int total = static_cast<int>(steps.size());
    for (int i = 0; i < total; ++i) {
        IInitializationStep* step = steps[static_cast<std::size_t>(i)];
        OnStatusChanged(step->GetDescription());
        // Leaves a frame for the new status to be shown before the step starts its work.
        co_await Engine::NextFrame{};
        co_await step->Process();
        OnProgressChanged(i + 1, total);
    }
}

void InitializationPipeline::OnStatusChanged(std::string status) {
    _status = std::move(status);
    _stateChanged.Invoke();
}

void InitializationPipeline::OnProgressChanged(int done, int total) {
    // A negative offset that cancels the steps out would divide by zero: the pipeline then counts as done.
    const int denominator = total + _totalStepsCountOffset;
    // With 4 steps and an offset of 1, the last step gives 4 / 5 = 0.8; with an offset of -1 it
    // gives 4 / 3, clamped to 1.
    _progress =
        denominator > 0 ? Engine::Mathf::Clamp01(static_cast<float>(done) / static_cast<float>(denominator)) : 1.0f;
    _stateChanged.Invoke();
}

} // namespace Corvane::Bootstrap
