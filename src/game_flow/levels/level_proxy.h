// Hands out the LevelInfo of the level template it sits on.
#pragma once

#include "game_flow/levels/level_info.h"

namespace Core::LevelSystem::Definition::Sender {

class LevelProxy final : public Engine::Behaviour {
public:
    void Construct(LevelInfo* level) { _level = level; }
    LevelInfo* GetLevel() const { return _level.Get(); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<LevelInfo> _level;
};

} // namespace Core::LevelSystem::Definition::Sender
