// The loading view.
#include "startup/ui/initialization_progress_view.h"

#include "platform/engine/core/debug.h"
#include "platform/text/format.h"

namespace Corvane::Bootstrap::UI {

// Keeps a progress label in step with a start-up pipeline. Awake builds one delegate, OnEnable
// draws the current state and subscribes it to the pipeline's state event, and OnDisable removes
// it again. Each event in between leads to Refresh, which updates both labels.
const Reflect::Registrar InitializationProgressView::_registration =
    Reflect::Class<InitializationProgressView>("Corvane::Bootstrap::UI::InitializationProgressView")
        .Base<Engine::Behaviour>()
        .Method("Refresh", &InitializationProgressView::Refresh)
        .Field("_pipeline", &InitializationProgressView::_pipeline)
        .Field("_progressText", &InitializationProgressView::_progressText)
        .Field("_progressFormat", &InitializationProgressView::_progressFormat)
        .Field("_statusText", &InitializationProgressView::_statusText);

void InitializationProgressView::Awake() {
    // Kept in a field so that OnDisable can hand Unsubscribe the same delegate that OnEnable
    // subscribed.
    _onProgressChanged = Engine::Delegate<void()>::Bind(this, &InitializationProgressView::Refresh);
}

void InitializationProgressView::OnEnable() {
    // Drawn on every enable, since changes raised while the view was unsubscribed did not reach
    // it.
    RefreshProgress();
    RefreshStatus();
    if (InitializationPipeline* pipeline = _pipeline.Get())
        pipeline->StateChanged().Subscribe(_onProgressChanged);
}

void InitializationProgressView::OnDisable() {
    if (InitializationPipeline* pipeline = _pipeline.Get())
        pipeline->StateChanged().Unsubscribe(_onProgressChanged);
}

void InitializationProgressView::Refresh() {
    RefreshProgress();
    RefreshStatus();
}

void InitializationProgressView::RefreshProgress() {
    Engine::Text* text = _progressText.Get();
    if (!text)
        return;
    // With no pipeline set the label shows zero progress; otherwise a progress of 0.5 is formatted
    // as 50.
    const float progress = _pipeline ? _pipeline->Progress() : 0.0f;
    try {
        text->SetText(Text::Format(_progressFormat, progress * 100.0f));
    } catch (const Text::FormatError& e) {
        Engine::Debug::LogError(std::string("InitializationProgressView: ") + e.what(), this);
        // A malformed format is shown raw, so the label still gets some text.
        text->SetText(_progressFormat);
    }
}

void InitializationProgressView::RefreshStatus() {
    if (Engine::Text* text = _statusText.Get())
        text->SetEnabled(ShouldDisplayStatus);
}

} // namespace Corvane::Bootstrap::UI
