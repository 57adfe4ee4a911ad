// The level check at play start: every pickable object whose element is one of the level's default elements is
// marked right; all others stay wrong.
#pragma once

#include <vector>

#include "elements/basic_element.h"
#include "game_flow/levels/level_info.h"
#include "platform/engine/core/behaviour.h"
#include "track/elements/wrong_element.h"

namespace Core::TrackObjects {

class CheckingCorrectedElements final : public Engine::Behaviour {
public:
    /// Objects spawned after the check stay wrong.
    void Check();
    /// Forgets what the check found; the markers keep their values.
    void ResetCheck();

    bool IsChecked() const { return static_cast<bool>(_levelInfo); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<LevelSystem::Definition::LevelInfo> _levelInfo;
    std::vector<Engine::Ref<WrongElement>> _wrongElements;
    std::vector<Engine::Ref<Player::Evolution::BasicElement>> _basicElements;
};

} // namespace Core::TrackObjects
