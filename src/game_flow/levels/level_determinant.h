// The level component of the game scene: loads and configures the current level, advances on a win and
// reloads the scene when the level is complete.
#pragma once

#include "game_flow/art_style/level_art_style_changer.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_info.h"
#include "game_flow/levels/level_loader.h"
#include "game_flow/levels/levels_iterator.h"

namespace Core::LevelSystem::Definition::Receiver {

class LevelDeterminant final : public Engine::Behaviour {
public:
    /// The scene's level component; set when it wakes, cleared when it is destroyed.
    static LevelDeterminant* Instance();

    void Construct(Game::GameStateBehavior* gameStateBehavior, LevelsIterator* iterator, LevelLoader* loader,
                   ArtStyle::LevelArtStyleChanger* levelArtStyleChanger);

    /// Null until the level has been loaded.
    LevelInfo* LevelInformation() const { return _levelInformation.Get(); }
    LevelsIterator* Iterator() const { return _iterator.Get(); }

    /// Reloads the active scene.
    void ChangeLevel();

    void Awake() override;
    /// Loads the level and launches Prestart; refuses (error logged) an empty sequence.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void ConfigureBoss(const LevelsAggregator::LevelContainer& levelContainer);

    Engine::Ref<LevelInfo> _levelInformation;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<LevelsIterator> _iterator;
    Engine::Ref<LevelLoader> _loader;
    Engine::Ref<ArtStyle::LevelArtStyleChanger> _levelArtStyleChanger;
    const LevelsAggregator::LevelContainer* _lastLevelContainer = nullptr;
};

} // namespace Core::LevelSystem::Definition::Receiver
