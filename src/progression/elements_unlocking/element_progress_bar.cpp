// The bar towards the next element.
#include "progression/elements_unlocking/element_progress_bar.h"

#include <cmath>

#include "platform/text/format.h"
#include "platform/tween/tweens.h"

namespace Core::ElementsUnlocking {

// Turns a share of the way into a percentage caption and a fill tween, then reports through one of
// two events whether the share reached 1. The caption jumps to its final value at once, while the
// event waits for the fill to end or comes immediately when there is no fill image.
const Reflect::Registrar ElementProgressBar::_registration =
    Reflect::Class<ElementProgressBar>("Core::ElementsUnlocking::ElementProgressBar")
        .Base<Engine::Behaviour>()
        .Field("_fill", &ElementProgressBar::_fill)
        .Field("_progressNumberShower", &ElementProgressBar::_progressNumberShower)
        .Field("_fillingTime", &ElementProgressBar::_fillingTime);

void ElementProgressBar::FillElementProgress(float progress) {
    // Rounded up: a third of the way reads 34; the small margin keeps a float share of 0.07 from reading 8.
    const double percent = std::ceil(static_cast<double>(progress) * NormalizationFactor - 1e-4);
    if (_progressNumberShower)
        _progressNumberShower->SetText(Text::Format("{0}%", static_cast<int>(percent)));
    // Decides on the share itself, not on the rounded caption: 0.995 reads 100% and still raises
    // the locked event.
    auto finished = [this, progress] {
        if (progress >= MaxProgress)
            OnNewElementUnlocked.Invoke();
        else
            OnNewElementLocked.Invoke();
    };
    // A fill still running from an earlier call is dropped, so its outcome is not reported on top
    // of the new one.
    _filling.Kill();
    if (!_fill) {
        finished();
        return;
    }
    _filling = Tween::Tweens::FillAmount(_fill.Get(), progress, _fillingTime).SetTarget(this).OnComplete(finished);
}

void ElementProgressBar::OnDestroy() {
    _filling.Kill();
}

} // namespace Core::ElementsUnlocking
