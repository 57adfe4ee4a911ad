// The level check.
#include "track/elements/checking_corrected_elements.h"

#include <algorithm>

#include "platform/engine/core/scene_manager.h"
#include "track/elements/pickable_element.h"

namespace Core::TrackObjects {

// Clears the wrong mark from objects whose element belongs to the level. Check gathers the level's
// default elements and the scene's markers, then compares the two; ResetCheck drops what was
// gathered. The level reference doubles as the state that IsChecked reports.
const Reflect::Registrar CheckingCorrectedElements::_registration =
    Reflect::Class<CheckingCorrectedElements>("Core::TrackObjects::CheckingCorrectedElements")
        .Base<Engine::Behaviour>()
        .Method("Check", &CheckingCorrectedElements::Check)
        .Method("ResetCheck", &CheckingCorrectedElements::ResetCheck);

void CheckingCorrectedElements::Check() {
    _levelInfo = Engine::SceneManager::FindObjectOfType<LevelSystem::Definition::LevelInfo>();
    // Emptied first, so that without a level info nothing matches and no marker changes.
    _basicElements.clear();
    if (_levelInfo)
        _basicElements = _levelInfo->DefaultElements();
    std::vector<WrongElement*> markers;
    Engine::SceneManager::FindObjectsOfType(markers);
    _wrongElements.assign(markers.begin(), markers.end());
    for (WrongElement* marker : markers) {
        auto* pickable = marker->GetComponent<PickableElement>();
        // Skipping a missing element also keeps it from matching a null entry in the level's list.
        if (!pickable || !pickable->Element())
            continue;
        // Elements are matched by identity, so a separate object with equal contents does not
        // count.
        const bool right = std::any_of(_basicElements.begin(), _basicElements.end(),
                                       [&](const auto& e) { return e.Get() == pickable->Element(); });
        // Only false is written, so a repeated check does not turn a cleared marker wrong again.
        if (right)
            marker->SetValue(false);
    }
}

void CheckingCorrectedElements::ResetCheck() {
    _levelInfo = nullptr;
    _wrongElements.clear();
    _basicElements.clear();
}

} // namespace Core::TrackObjects
