// The elements screen.
#include "progression/elements_unlocking/elements_screen_view.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"
#include "progression/elements_unlocking/elements_screen_utils.h"

namespace Core::ElementsUnlocking {

// Builds a cell per entry of the unlocking list and paints it as unlocked, unlocking or locked.
// Construct has to supply the model before Awake, which creates the cells once; each OnEnable then
// repaints them for the current level. A cell's position in _cells serves as the index into the
// list. Painting an unlocked cell also moves the stored last viewed index forward, so opening the
// screen counts as having looked at it.
const Reflect::Registrar ElementsScreenView::_registration =
    Reflect::Class<ElementsScreenView>("Core::ElementsUnlocking::ElementsScreenView")
        .Base<Engine::Behaviour>()
        .Method("Construct", &ElementsScreenView::Construct)
        .Field("_cellTemplate", &ElementsScreenView::_cellTemplate)
        .Field("_cellsRoot", &ElementsScreenView::_cellsRoot)
        .Field("_playToUnlockText", &ElementsScreenView::_playToUnlockText);

void ElementsScreenView::Construct(LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                                   ElementsScreenModel* model) {
    _levelDeterminant = levelDeterminant;
    _model = model;
}

void ElementsScreenView::Awake() {
    if (_cellsCreated || !_model || !_model->GetElementsUnlockingSequence() || !_cellTemplate)
        return;
    _cellsCreated = true;
    Engine::SceneObject* root = _cellsRoot ? _cellsRoot->GetSceneObject() : GetSceneObject();
    for (const UnlockingElement& element : _model->GetElementsUnlockingSequence()->UnlockingElements) {
        Engine::SceneObject* copy = Engine::Instantiate(_cellTemplate.Get(), root);
        if (auto* cell = copy ? copy->GetComponent<ElementsScreenViewCell>() : nullptr) {
            // The cell keeps this pointer into the vector, so the list must not be resized while
            // cells exist.
            cell->Initialize(&element);
            _cells.emplace_back(cell);
        }
    }
}

void ElementsScreenView::OnEnable() {
    RefreshAll();
}

// Checks neither the model, the sequence nor the range; the caller has to have done so.
bool ElementsScreenView::IsUnlocked(int index) const {
    const auto& elements = _model->GetElementsUnlockingSequence()->UnlockingElements;
    return ElementsScreenUtils::IsUnlocked(elements[static_cast<std::size_t>(index)], _levelDeterminant.Get());
}

std::optional<float> ElementsScreenView::IsUnlocking(int index) const {
    if (!_model || !_model->GetElementsUnlockingSequence())
        return std::nullopt;
    const auto& elements = _model->GetElementsUnlockingSequence()->UnlockingElements;
    if (index < 0 || index >= static_cast<int>(elements.size()) || IsUnlocked(index))
        return std::nullopt;
    // The first element counts from level 0, a later one from its predecessor's unlocking level,
    // with negatives raised to 0. For unlocking levels 5 and 10 and level index 7, the second
    // element gets (7 - 5) / (10 - 5) = 0.4.
    int previous = 0;
    if (index >= 1) {
        if (!IsUnlocked(index - 1))
            return std::nullopt;
        previous = std::max(elements[static_cast<std::size_t>(index - 1)].UnlockingLevel(), 0);
    }
    // The position in the level sequence, not the level number: the bar of the screen lags the level caption by one.
    const auto* iterator = _levelDeterminant ? _levelDeterminant->Iterator() : nullptr;
    // Without an iterator nothing counts as unlocked, so only the first element gets this far,
    // with level index 0.
    const int levelIndex = iterator ? iterator->LevelIndex() : 0;
    return ElementsScreenUtils::CalculateElementProgress(
        previous, elements[static_cast<std::size_t>(index)].UnlockingLevel(), levelIndex);
}

void ElementsScreenView::RefreshAll() {
    if (!_model || !_model->GetElementsUnlockingSequence())
        return;
    bool anyLocked = false;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        ElementsScreenViewCell* cell = _cells[i].Get();
        if (!cell)
            continue;
        const int index = static_cast<int>(i);
        if (IsUnlocked(index)) {
            cell->ShowAsUnlocked();
            // The maximum keeps the index from moving back. With 0 stored and three unlocked
            // cells, it is written as 1 and then 2, raising the event both times.
            _model->SetLastViewedUnlockedElementIndex(std::max(_model->LastViewedUnlockedElementIndex(), index));
            continue;
        }
        anyLocked = true;
        if (std::optional<float> progress = IsUnlocking(index))
            cell->ShowAsUnlocking(*progress);
        else
            cell->ShowAsLocked();
    }
    // Shown while at least one cell is not unlocked, which includes the one in progress.
    if (_playToUnlockText)
        _playToUnlockText->SetEnabled(anyLocked);
}

} // namespace Core::ElementsUnlocking
