// What the game adds to every level it loads, or to the tutorial levels only: object templates built under the
// level (or under one of its objects, by path) as the level is prepared, each injected by its own resolver.
// The level templates stay free of them, so a level gets its tutorial by its place in the sequence alone.
#pragma once

#include <string>
#include <vector>

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/levels_aggregator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/resources/object_template.h"

namespace Core::LevelSystem {

class LevelAddOns final : public Engine::Behaviour {
public:
    /// A scene-bound event of the level that calls a method of the add-on: what a template cannot say about the
    /// level it does not know yet.
    struct Listener {
        /// The level object raising it, by path below the level's root (empty: the root), its component's
        /// registered type and the event field's name.
        std::string source;
        std::string sourceType;
        std::string event;
        /// The add-on's component (the first of that registered type in the add-on) and its method.
        std::string targetType;
        std::string method;
    };

    struct AddOn {
        Engine::Ref<Engine::ObjectTemplate> objectTemplate;
        /// Path of the parent below the level's root object; empty for the root itself.
        std::string under;
        /// Only on the levels before the sequence's first non-tutorial level.
        bool tutorialOnly = false;
        std::vector<Listener> listeners;
    };

    void Construct(Game::GameStateBehavior* gameStateBehavior, Definition::Receiver::LevelDeterminant* levelDeterminant,
                   Definition::Receiver::LevelsAggregator* levelsAggregator);
    /// Subscribes to Prestart, which the level component launches right after it has built the level.
    void Awake() override;

    bool IsTutorialLevel() const;

    /// Leaves out the tutorial-only add-ons on every level from now on (scripted runs timed without them).
    static void SetTutorialsSkipped(bool skipped);
    /// Whether the tutorials are left out (the start screen's lessons ask too).
    static bool TutorialsSkipped();

private:
    static const Reflect::Registrar _registration;

    void AddToLevel();
    /// Adds the call to the event; a listener naming what is not there is left out with a warning.
    void Listen(const Listener& listener, Engine::SceneObject* level, Engine::SceneObject* addOn);

    std::vector<AddOn> _addOns;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<Definition::Receiver::LevelsAggregator> _levelsAggregator;
};

} // namespace Core::LevelSystem
