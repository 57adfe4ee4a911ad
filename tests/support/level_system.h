// The level system of a game scene built in code: game states, the levels sequence and its cursor, the loader,
// the art styles and the level component, on one object under a resolver.
#pragma once

#include <vector>

#include "di/resolver.h"
#include "game_flow/art_style/level_art_style_changer.h"
#include "game_flow/art_style/level_art_style_model.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/level_loader.h"
#include "game_flow/levels/level_model.h"
#include "game_flow/levels/levels_aggregator.h"
#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/core/scene_object.h"

namespace TestSupport {

/// A root object named `name` carrying the level system; the caller adds what its test needs.
inline Engine::SceneObject* AddLevelSystem(const char* name, Core::Data::LevelsSequence* sequence,
                                           const std::vector<Core::Data::LevelArtStyle*>& styles) {
    namespace Receiver = Core::LevelSystem::Definition::Receiver;
    auto* root = Engine::SceneObject::Create(name);
    root->AddComponent<Corvane::DIFramework::Resolver>();
    root->AddComponent<Core::Game::GameStateBehavior>();
    root->AddComponent<Receiver::LevelsAggregator>()->SetSequence(sequence);
    root->AddComponent<Core::Saves::LevelModel>();
    root->AddComponent<Receiver::LevelsIterator>();
    root->AddComponent<Receiver::LevelLoader>();
    root->AddComponent<Core::LevelSystem::ArtStyle::LevelArtStyleModel>();
    root->AddComponent<Core::LevelSystem::ArtStyle::LevelArtStyleChanger>()->SetStyles(styles);
    root->AddComponent<Receiver::LevelDeterminant>();
    return root;
}

} // namespace TestSupport
