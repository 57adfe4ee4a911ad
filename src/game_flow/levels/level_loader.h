// Instantiates a sequence entry's level template at the scene root.
#pragma once

#include "game_flow/levels/levels_sequence.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

namespace Core::LevelSystem::Definition::Receiver {

class LevelLoader final : public Engine::Behaviour {
public:
    /// The new, woken level object; null (error logged) when the entry has no template.
    Engine::SceneObject* Load(const Data::LevelsSequence::LevelContainer& levelContainer);

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::LevelSystem::Definition::Receiver
