// The badge on a screen's button: something on that screen became available and has not been looked at yet.
#pragma once

#include <cstddef>

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "progression/flow/model_handle.h"
#include "progression/flow/prestart.h"

namespace Core {

/// `Derived` names what its screen's model counts:
///   `static Engine::Event<>& LastViewedChanged(Model&)`,
///   `static int LastViewedIndex(const Model&)`,
///   `static const std::vector<Item>* UnlockingItems(const Model&)` (null without a sequence),
///   `static bool IsUnlocked(const Item&, const LevelDeterminant*)`.
/// The badge shows while the highest available index is past the last one viewed; it is refreshed at Prestart
/// and whenever the screen records a new view.
template <class Derived, class Model>
class ScreenNotification : public Engine::Behaviour {
public:
    using LevelDeterminant = LevelSystem::Definition::Receiver::LevelDeterminant;

    void Construct(Game::GameStateBehavior* gameStateBehavior, Model* model, LevelDeterminant* levelDeterminant) {
        _gameStateBehavior = gameStateBehavior;
        _model = model;
        _levelDeterminant = levelDeterminant;
    }

    void OnEnable() override {
        SubscribeToPrestart(_gameStateBehavior.Get(), Game::Action::Bind(this, &ScreenNotification::Initialize));
    }

    void OnDisable() override {
        UnsubscribeFromPrestart(_gameStateBehavior.Get(), Game::Action::Bind(this, &ScreenNotification::Initialize));
        if (Model* model = _model.Get())
            Derived::LastViewedChanged(*model).Unsubscribe(this, &ScreenNotification::Refresh);
    }

    void Initialize() {
        if (Model* model = _model.Get()) {
            Derived::LastViewedChanged(*model).Unsubscribe(this, &ScreenNotification::Refresh);
            Derived::LastViewedChanged(*model).Subscribe(this, &ScreenNotification::Refresh);
        }
        Refresh();
    }

    void Refresh() {
        if (_notification)
            _notification->SetEnabled(ShouldDisplayNotification());
    }

    bool ShouldDisplayNotification() const {
        const Model* model = _model.Get();
        if (!model)
            return false;
        const auto* items = Derived::UnlockingItems(*model);
        if (!items)
            return false;
        int highest = -1;
        for (std::size_t i = 0; i < items->size(); ++i)
            if (Derived::IsUnlocked((*items)[i], _levelDeterminant.Get()))
                highest = static_cast<int>(i);
        return highest >= 0 && highest > Derived::LastViewedIndex(*model);
    }

protected:
    Engine::Ref<Engine::Image> _notification;

private:
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    ModelHandle<Model> _model;
    Engine::Ref<LevelDeterminant> _levelDeterminant;
};

} // namespace Core
