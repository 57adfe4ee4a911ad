// The skins badge.
#include "progression/skins/skins_screen_notification.h"

#include "progression/flow/prestart.h"
#include "progression/skins/skins_screen_utils.h"

namespace Core::Skins {

const Reflect::Registrar SkinsScreenNotification::_registration =
    Reflect::Class<SkinsScreenNotification>("Core::Skins::SkinsScreenNotification")
        .Base<Engine::Behaviour>()
        .Method("Construct", &SkinsScreenNotification::Construct)
        .Field("_notification", &SkinsScreenNotification::_notification);

void SkinsScreenNotification::Construct(Game::GameStateBehavior* gameStateBehavior, SkinsScreenModel* skinsScreenModel,
                                        LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant) {
    _gameStateBehavior = gameStateBehavior;
    _skinsScreenModel = skinsScreenModel;
    _levelDeterminant = levelDeterminant;
}

void SkinsScreenNotification::OnEnable() {
    SubscribeToPrestart(_gameStateBehavior.Get(), Game::Action::Bind(this, &SkinsScreenNotification::Initialize));
}

void SkinsScreenNotification::OnDisable() {
    UnsubscribeFromPrestart(_gameStateBehavior.Get(), Game::Action::Bind(this, &SkinsScreenNotification::Initialize));
    if (_skinsScreenModel)
        _skinsScreenModel->LastViewedUnlockedSkinIndexChanged.Unsubscribe(this, &SkinsScreenNotification::Refresh);
}

void SkinsScreenNotification::Initialize() {
    if (_skinsScreenModel) {
        _skinsScreenModel->LastViewedUnlockedSkinIndexChanged.Unsubscribe(this, &SkinsScreenNotification::Refresh);
        _skinsScreenModel->LastViewedUnlockedSkinIndexChanged.Subscribe(this, &SkinsScreenNotification::Refresh);
    }
    Refresh();
}

void SkinsScreenNotification::Refresh() {
    if (_notification)
        _notification->SetEnabled(ShouldDisplayNotification());
}

bool SkinsScreenNotification::ShouldDisplayNotification() const {
    if (!_skinsScreenModel || !_skinsScreenModel->GetSkinsUnlockingSequence())
        return false;
    const auto& skins = _skinsScreenModel->GetSkinsUnlockingSequence()->UnlockingSkins();
    int highest = -1;
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (SkinsScreenUtils::IsUnlocked(skins[i], _levelDeterminant.Get()))
            highest = static_cast<int>(i);
    return highest >= 0 && _skinsScreenModel->LastViewedUnlockedSkinIndex() < highest;
}

} // namespace Core::Skins
