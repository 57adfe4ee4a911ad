// The elements badge.
#include "progression/elements_unlocking/elements_screen_notification.h"

#include "progression/elements_unlocking/elements_screen_utils.h"
#include "progression/flow/prestart.h"

namespace Core::ElementsUnlocking {

const Reflect::Registrar ElementsScreenNotification::_registration =
    Reflect::Class<ElementsScreenNotification>("Core::ElementsUnlocking::ElementsScreenNotification")
        .Base<Engine::Behaviour>()
        .Method("Construct", &ElementsScreenNotification::Construct)
        .Field("_notification", &ElementsScreenNotification::_notification);

void ElementsScreenNotification::Construct(Game::GameStateBehavior* gameStateBehavior,
                                           ElementsScreenModel* elementsScreenModel,
                                           LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant) {
    _gameStateBehavior = gameStateBehavior;
    _elementsScreenModel = elementsScreenModel;
    _levelDeterminant = levelDeterminant;
}

void ElementsScreenNotification::OnEnable() {
    SubscribeToPrestart(_gameStateBehavior.Get(), Game::Action::Bind(this, &ElementsScreenNotification::Initialize));
}

void ElementsScreenNotification::OnDisable() {
    UnsubscribeFromPrestart(_gameStateBehavior.Get(),
                            Game::Action::Bind(this, &ElementsScreenNotification::Initialize));
    if (_elementsScreenModel)
        _elementsScreenModel->LastViewedUnlockedElementIndexChanged.Unsubscribe(this,
                                                                                &ElementsScreenNotification::Refresh);
}

void ElementsScreenNotification::Initialize() {
    if (_elementsScreenModel) {
        _elementsScreenModel->LastViewedUnlockedElementIndexChanged.Unsubscribe(this,
                                                                                &ElementsScreenNotification::Refresh);
        _elementsScreenModel->LastViewedUnlockedElementIndexChanged.Subscribe(this,
                                                                              &ElementsScreenNotification::Refresh);
    }
    Refresh();
}

void ElementsScreenNotification::Refresh() {
    if (_notification)
        _notification->SetEnabled(ShouldDisplayNotification());
}

bool ElementsScreenNotification::ShouldDisplayNotification() const {
    if (!_elementsScreenModel || !_elementsScreenModel->GetElementsUnlockingSequence())
        return false;
    const auto& elements = _elementsScreenModel->GetElementsUnlockingSequence()->UnlockingElements;
    int highest = -1;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (ElementsScreenUtils::IsUnlocked(elements[i], _levelDeterminant.Get()))
            highest = static_cast<int>(i);
    return highest >= 0 && highest > _elementsScreenModel->LastViewedUnlockedElementIndex();
}

} // namespace Core::ElementsUnlocking
