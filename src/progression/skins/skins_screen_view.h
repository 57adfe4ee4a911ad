// The skins screen: one cell per skin, choosing the worn skin, and coins for a rewarded ad.
#pragma once

#include <vector>

#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/ui/text.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/ui_coin_manager.h"
#include "progression/flow/model_handle.h"
#include "progression/skins/skins_screen_model.h"
#include "progression/skins/skins_screen_view_cell.h"

namespace Core::Skins {

class SkinsScreenView final : public Engine::Behaviour {
public:
    /// Seconds after the start before the cells are refreshed once more (the level is loaded by then).
    static constexpr float LateRefreshDelay = 0.1f;

    /// Raised after the worn skin changed.
    Engine::Event<> OnSkinChanged;

    void Construct(LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant, SkinsScreenModel* model);

    /// Creates the cells from the skin list.
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// Marks skin `skinIndex` owned and wears it.
    void ChangeSkin(int skinIndex);
    Engine::Routine AddMoney();
    void UpdateOpportunityBuyProduct();
    bool IsUnlocked(const UnlockingSkin& skin) const;
    void RefreshAll();

    const std::vector<Engine::Ref<SkinsScreenViewCell>>& Cells() const { return _cells; }
    SkinsScreenModel* Model() const { return _model.Get(); }

private:
    static const Reflect::Registrar _registration;

    SkinsScreenViewCell* CellAt(int index) const;

    Engine::Ref<Engine::ObjectTemplate> _cellTemplate;
    Engine::Ref<Engine::Transform> _cellsRoot;
    Engine::Ref<Engine::Text> _playToUnlockText;
    Engine::Ref<Coins::UICoinManager> _uICoinManager;
    Engine::Ref<Coins::CoinManager> _coinManager;
    int _coins = 150;
    Engine::Ref<Engine::Text> _coinsDisplay;
    std::vector<Engine::Ref<SkinsScreenViewCell>> _cells;

    Engine::Ref<LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    ModelHandle<SkinsScreenModel> _model;
    bool _cellsCreated = false;
};

} // namespace Core::Skins
