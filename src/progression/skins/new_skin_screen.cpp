// The new-skin screen.
#include "progression/skins/new_skin_screen.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"
#include "progression/flow/prestart.h"

namespace Core::Skins {

// Offers a newly available skin after a win and records the claim. Awake defers the decision to
// Initialize at Prestart, or lets the level complete screen open by itself when there is no skins
// functionality. Initialize looks for a skin whose unlocking level equals the iterator's level
// and, if it finds one, books OpenScreen on the win state. A paid-out click then reaches
// AdsCallback, which saves the claim and closes this screen, and closing opens the level complete
// screen.
const Reflect::Registrar NewSkinScreen::_registration = Reflect::Class<NewSkinScreen>("Core::Skins::NewSkinScreen")
                                                            .Base<Engine::Behaviour>()
                                                            .Method("Construct", &NewSkinScreen::Construct)
                                                            .Method("CloseScreen", &NewSkinScreen::CloseScreen)
                                                            .Field("claimButton", &NewSkinScreen::claimButton);

void NewSkinScreen::Construct(Game::GameStateBehavior* gameStateBehavior, FunctionalitySwitcher* functionalitySwitcher,
                              ILevelCompleteScreen* levelCompleteScreen, SkinsScreenModel* skinsScreenModel,
                              LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                              NewSkinShower* newSkinShower, NewSkinClaimButton* newSkinClaimButton) {
    _gameStateBehavior = gameStateBehavior;
    _functionalitySwitcher = functionalitySwitcher;
    _levelCompleteScreen = levelCompleteScreen;
    // The interface pointer alone cannot tell whether its object still exists, so the object is
    // tracked beside it. A null screen, or one that is not an engine object, leaves this reference
    // empty, and the calls guarded by it are skipped.
    _levelCompleteScreenObject = dynamic_cast<Engine::Object*>(levelCompleteScreen);
    _skinsScreenModel = skinsScreenModel;
    _levelDeterminant = levelDeterminant;
    _newSkinShower = newSkinShower;
    _newSkinClaimButton = newSkinClaimButton;
}

void NewSkinScreen::Awake() {
    if (_newSkinClaimButton)
        _newSkinClaimButton->OnAnimationStarted.Subscribe(this, &NewSkinScreen::CheckAd);
    if (_functionalitySwitcher && _functionalitySwitcher->HasSkinsFunctionality()) {
        SubscribeToPrestart(_gameStateBehavior.Get(), Game::Action::Bind(this, &NewSkinScreen::Initialize));
    } else if (_levelCompleteScreenObject) {
        _levelCompleteScreen->SubscribeOpeningScreen();
    }
    // The object hides itself only after its subscriptions are made; OpenScreen shows it again.
    GetSceneObject()->SetActive(false);
}

void NewSkinScreen::OnDestroy() {
    if (_levelCompleteScreenObject)
        _levelCompleteScreen->UnsubscribeOpeningScreen();
}

void NewSkinScreen::CheckAd() {
    if (claimButton)
        claimButton->SetInteractable(true);
}

// Without a sequence, an iterator or a matching skin, control falls through to the end, where the
// level complete screen is told to open by itself.
void NewSkinScreen::Initialize() {
    const SkinsUnlockingSequence* sequence =
        _skinsScreenModel ? _skinsScreenModel->GetSkinsUnlockingSequence() : nullptr;
    const auto* iterator = _levelDeterminant ? _levelDeterminant->Iterator() : nullptr;
    if (sequence && iterator) {
        const int level = iterator->LevelNumber();
        const auto& skins = sequence->UnlockingSkins();
        for (std::size_t i = 0; i < skins.size(); ++i) {
            const int index = static_cast<int>(i);
            // Skipped entries keep their place in the list, so the indices of later skins do not
            // shift. A skipped skin is passed over even when its level matches.
            if (std::find(std::begin(SkippedIndices), std::end(SkippedIndices), index) != std::end(SkippedIndices))
                continue;
            if (index >= 7 && index <= 9)
                _isMultySkin = true;
            // The match is exact: a skin with unlocking level 5 is offered at level 5 and not at
            // 6. The first match ends the search, so two skins sharing a level give one offer.
            if (skins[i].UnlockingLevel() != level)
                continue;
            // This points into the sequence's own list and is read later by OpenScreen, so the
            // list must not be rebuilt in between.
            _unlockingSkin = &skins[i];
            _unlockingSkinIndex = index;
            // The switch has to come first, because the subscription attaches to whichever state
            // is current.
            _gameStateBehavior->SwitchState<Game::WinGameState>();
            _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(this, &NewSkinScreen::OpenScreen));
            return;
        }
    }
    if (_levelCompleteScreenObject)
        _levelCompleteScreen->SubscribeOpeningScreen();
}

void NewSkinScreen::OpenScreen() {
    if (_newSkinShower && _unlockingSkin)
        _newSkinShower->Initialize(_unlockingSkin->Icon());
    if (_newSkinClaimButton) {
        // Removing the handler before adding it keeps a single subscription when the screen opens
        // more than once; a doubled one would run the claim twice for one click.
        _newSkinClaimButton->OnClicked.Unsubscribe(this, &NewSkinScreen::ShowAdAndCloseScreen);
        _newSkinClaimButton->OnClicked.Subscribe(this, &NewSkinScreen::ShowAdAndCloseScreen);
        _newSkinClaimButton->Hide();
        _newSkinClaimButton->AnimateShowing();
    }
    GetSceneObject()->SetActive(true);
}

void NewSkinScreen::ShowAdAndCloseScreen() {
    // The claim button raises its click only once its own rewarded ad paid out, so that ad is the claim: asking
    // for a second ad here would leave the skin to an ad whose result the claim button takes back.
    AdsCallback(true);
}

// An index of -1 means Initialize chose no skin. In that case, or on a failed result, nothing is
// saved and the screen stays as it is.
void NewSkinScreen::AdsCallback(bool result) {
    if (!result || _unlockingSkinIndex < 0)
        return;
    if (_isMultySkin) {
        const std::string key = SkinsScreenModel::BruteAdsThreeTimesKey(_unlockingSkinIndex);
        // The first claim stores 1, the next 2, and so on. This branch only counts; the worn skin
        // is left unchanged.
        Engine::Settings::SetInt(key, Engine::Settings::HasKey(key) ? Engine::Settings::GetInt(key) + 1 : 1);
    } else {
        Zeph::Data::Data::SaveSkinAdShown(_unlockingSkinIndex, true);
        Engine::Settings::SetInt(SkinsScreenModel::BruteAdsKey(_unlockingSkinIndex), 1);
        if (_skinsScreenModel)
            _skinsScreenModel->SetTakenSkinIndex(_unlockingSkinIndex);
    }
    Engine::Settings::Save();
    CloseScreen();
}

// Closing by itself records no claim; saving is done in AdsCallback before it calls this.
void NewSkinScreen::CloseScreen() {
    if (_levelCompleteScreenObject)
        _levelCompleteScreen->OpenScreen();
    GetSceneObject()->SetActive(false);
}

} // namespace Core::Skins
