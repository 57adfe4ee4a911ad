// The skins screen.
#include "progression/skins/skins_screen_view.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/text/format.h"
#include "progress_store/data.h"
#include "progression/flow/store_reward.h"
#include "progression/skins/skins_screen_utils.h"

namespace Core::Skins {

// Builds one cell per skin and keeps the cells in step with level progress, the worn skin and the
// coin balance. Awake creates the cells, RefreshAll marks them locked or unlocked, and a cell's
// callback leads to ChangeSkin, which stores the choice and raises OnSkinChanged. Coin rewards go
// through AddMoney, which refreshes the buy buttons through its callback.
const Reflect::Registrar SkinsScreenView::_registration =
    Reflect::Class<SkinsScreenView>("Core::Skins::SkinsScreenView")
        .Base<Engine::Behaviour>()
        .Method("Construct", &SkinsScreenView::Construct)
        .Method("UpdateOpportunityBuyProduct", &SkinsScreenView::UpdateOpportunityBuyProduct)
        .Field("_cellTemplate", &SkinsScreenView::_cellTemplate)
        .Field("_cellsRoot", &SkinsScreenView::_cellsRoot)
        .Field("_playToUnlockText", &SkinsScreenView::_playToUnlockText)
        .Field("_uICoinManager", &SkinsScreenView::_uICoinManager)
        .Field("_coinManager", &SkinsScreenView::_coinManager)
        .Field("_coins", &SkinsScreenView::_coins)
        .Field("_coinsDisplay", &SkinsScreenView::_coinsDisplay);

void SkinsScreenView::Construct(LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                                SkinsScreenModel* model) {
    _levelDeterminant = levelDeterminant;
    _model = model;
}

void SkinsScreenView::Awake() {
    // The flag is set only once everything needed is present, and it keeps the cells from being
    // created twice.
    if (_cellsCreated || !_model || !_model->GetSkinsUnlockingSequence() || !_cellTemplate)
        return;
    _cellsCreated = true;
    Engine::SceneObject* root = _cellsRoot ? _cellsRoot->GetSceneObject() : GetSceneObject();
    const auto& skins = _model->GetSkinsUnlockingSequence()->UnlockingSkins();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        Engine::SceneObject* copy = Engine::Instantiate(_cellTemplate.Get(), root);
        auto* cell = copy ? copy->GetComponent<SkinsScreenViewCell>() : nullptr;
        if (!cell)
            continue;
        // The callback captures this view, so a cell must not call it after the view is destroyed.
        cell->Initialize(&skins[i], static_cast<int>(i), [this](int index) { ChangeSkin(index); });
        cell->ShowAsInactive();
        // CellAt and RefreshAll treat a position in this list as the skin index, so cells have to
        // be added in the order of the sequence.
        _cells.emplace_back(cell);
    }
    if (SkinsScreenViewCell* taken = CellAt(_model->TakenSkinIndex()))
        taken->ShowAsActive();
}

void SkinsScreenView::OnEnable() {
    RefreshAll();
}

void SkinsScreenView::Start() {
    // One more refresh follows the one in OnEnable, so it picks up a level number that changed in
    // the meantime.
    Invoke(&SkinsScreenView::RefreshAll, LateRefreshDelay);
}

// An index outside the list gives null, and the callers then skip the cell; a stored index may
// exceed the current number of cells.
SkinsScreenViewCell* SkinsScreenView::CellAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size()))
        return nullptr;
    return _cells[static_cast<std::size_t>(index)].Get();
}

bool SkinsScreenView::IsUnlocked(const UnlockingSkin& skin) const {
    return SkinsScreenUtils::IsUnlocked(skin, _levelDeterminant.Get());
}

void SkinsScreenView::RefreshAll() {
    if (!_model)
        return;
    bool anyUnavailable = false;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        SkinsScreenViewCell* cell = _cells[i].Get();
        if (!cell || !cell->Skin())
            continue;
        if (IsUnlocked(*cell->Skin())) {
            cell->ShowAsUnlocked();
            // The maximum keeps the stored index from going down. With 5 stored, unlocked cells 0
            // to 3 write nothing; with 3 stored, an unlocked cell 5 raises it to 5 and fires the
            // model's event.
            _model->SetLastViewedUnlockedSkinIndex(
                std::max(_model->LastViewedUnlockedSkinIndex(), static_cast<int>(i)));
        } else {
            cell->ShowAsLocked();
            anyUnavailable = true;
        }
    }
    // The hint stays on while at least one cell is locked; with no cells it is turned off.
    if (_playToUnlockText)
        _playToUnlockText->SetEnabled(anyUnavailable);
}

void SkinsScreenView::ChangeSkin(int skinIndex) {
    if (!_model)
        return;
    if (!Zeph::Data::Data::GetSkinAdShown(skinIndex))
        Zeph::Data::Data::SaveSkinAdShown(skinIndex, true);
    // The previous cell must be looked up before the new index is stored, or the lookup would
    // return the newly chosen cell. Choosing the worn skin again turns its cell off and back on.
    if (SkinsScreenViewCell* previous = CellAt(_model->TakenSkinIndex()))
        previous->ShowAsInactive();
    _model->SetTakenSkinIndex(skinIndex);
    if (SkinsScreenViewCell* cell = CellAt(skinIndex))
        cell->ShowAsActive();
    // Raised last because PlayerSkinChanger reads the worn index from the model when it handles
    // this event.
    OnSkinChanged.Invoke();
}

Engine::Routine SkinsScreenView::AddMoney() {
    // The refresh is passed as a callback that captures this view, so the view must outlive the
    // routine.
    return GrantStoreReward(_uICoinManager, _coinManager, _coins, [this] { UpdateOpportunityBuyProduct(); });
}

void SkinsScreenView::UpdateOpportunityBuyProduct() {
    // The view's own cells, shown or not: a hidden screen's buy buttons are right when it opens again.
    for (const Engine::Ref<SkinsScreenViewCell>& cell : _cells)
        if (cell)
            cell->UpdateOpportunityBuy();
    // A reward of 50 coins is shown as "+50"; this is the reward amount, not the balance.
    if (_coinsDisplay)
        _coinsDisplay->SetText(Text::Format("+{0}", _coins));
}

} // namespace Core::Skins
