// The screen after a won level that made a skin available: the skin is claimed for a rewarded ad.
#pragma once

#include "game_flow/functionality/functionality_switcher.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/button.h"
#include "progression/flow/i_level_complete_screen.h"
#include "progression/flow/model_handle.h"
#include "progression/skins/new_skin_claim_button.h"
#include "progression/skins/new_skin_shower.h"
#include "progression/skins/skins_screen_model.h"

namespace Core::Skins {

/// Decides at Prestart whether this level offers a skin; if not, the level complete screen opens by itself on Win.
class NewSkinScreen final : public Engine::Behaviour {
public:
    /// Indices never announced by this screen (the skins sold for coins in the shipped list).
    static constexpr int SkippedIndices[] = {2, 4, 6};

    void Construct(Game::GameStateBehavior* gameStateBehavior, FunctionalitySwitcher* functionalitySwitcher,
                   ILevelCompleteScreen* levelCompleteScreen, SkinsScreenModel* skinsScreenModel,
                   LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant, NewSkinShower* newSkinShower,
                   NewSkinClaimButton* newSkinClaimButton);

    void Awake() override;
    void OnDestroy() override;

    /// On Prestart: finds the skin this level makes available.
    void Initialize();
    void OpenScreen();
    void CloseScreen();
    /// The claim button's click, raised only after its rewarded ad was watched: the skin is claimed.
    void ShowAdAndCloseScreen();
    void AdsCallback(bool result);

    int UnlockingSkinIndex() const { return _unlockingSkinIndex; }
    bool IsMultySkin() const { return _isMultySkin; }

private:
    static const Reflect::Registrar _registration;

    void CheckAd();

    Engine::Ref<Engine::Button> claimButton;
    bool _isMultySkin = false;
    int _unlockingSkinIndex = -1;
    const UnlockingSkin* _unlockingSkin = nullptr;

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<FunctionalitySwitcher> _functionalitySwitcher;
    ILevelCompleteScreen* _levelCompleteScreen = nullptr;
    /// Keeps `_levelCompleteScreen` honest: it is an engine object whose destruction this reference sees.
    Engine::Ref<Engine::Object> _levelCompleteScreenObject;
    ModelHandle<SkinsScreenModel> _skinsScreenModel;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<NewSkinShower> _newSkinShower;
    Engine::Ref<NewSkinClaimButton> _newSkinClaimButton;
};

} // namespace Core::Skins
