// A small world for the evolution and characteristics tests, built from data as a level is: the game states, the
// upgrade level models, a level naming its right elements (the shipped element assets), the evolution bar and the
// creature with its evolution, characteristics, modifiers and model, all injected by one resolver.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "elements/basic_element.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/ui/image.h"
#include "player/characteristics/player_characteristics.h"
#include "player/evolution/player_evolution.h"
#include "support/content_fixture.h"
#include "support/creature_model.h"

namespace EvolutionTest {

using nlohmann::json;
namespace Evolution = Core::Player::Evolution;

inline std::string ElementPath(const std::string& stem) {
    return "data/elements/" + stem + ".asset.json";
}

/// Options of one world; the defaults are the shipped player's.
struct WorldOptions {
    /// Stems of the level's right elements, in order.
    std::vector<std::string> defaultElements{"fire"};
    float healthMaxFactor = 4.0f;
    float damageMaxFactor = 4.0f;
    /// The first element's texture boost over the total progress, with two right elements: a straight line from 0
    /// to 1 over the first half (tangents equal to the chord's slope), then 1.
    json twoElementCurve = {{"keys", {{0, 0, 2, 2}, {0.5, 1, 2, 0}, {1, 1, 0, 0}}}};
    TestSupport::CreatureModelOptions model;
};

class EvolutionWorld : public TestSupport::ContentTest {
protected:
    void Build(const WorldOptions& options = {}) {
        json elements = json::array();
        for (const std::string& stem : options.defaultElements)
            elements.push_back({{"asset", ElementPath(stem)}});
        json player{{"name", "Player"},
                    {"components",
                     {{{"type", "Core::Player::Evolution::PlayerEvolution"},
                       {"fields",
                        {{"_modifiers", {{{"ref", "health"}}, {{"ref", "damage"}}}},
                         {"_curveForTwoElementsBlend", options.twoElementCurve}}}},
                      {{"type", "Core::Player::Characteristics::PlayerCharacteristicDispenser"},
                       {"fields",
                        {{"_upgradeCharacteristicAccordance",
                          {{"asset", "data/upgrade_characteristic_accordance.asset.json"}}}}}},
                      {{"type", "Core::Player::Characteristics::PlayerCharacteristics"}},
                      {{"type", "Core::Player::Characteristics::HealthModifier"},
                       {"id", "health"},
                       {"fields", {{"_maxFactor", options.healthMaxFactor}}}},
                      {{"type", "Core::Player::Characteristics::DamageModifier"},
                       {"id", "damage"},
                       {"fields", {{"_maxFactor", options.damageMaxFactor}}}}}},
                    {"children", json::array({TestSupport::CreatureModel(options.model)})}};
        player["components"].push_back({{"type", "Core::Player::Motion::SplineMotionDetector"}});
        player["components"].push_back({{"type", "Core::Player::Motion::StraightMover"}});
        json world{
            {"objects",
             {{{"name", "World"},
               {"components", {{{"type", "Corvane::DIFramework::Resolver"}}}},
               {"children",
                {{{"name", "States"}, {"components", {{{"type", "Core::Game::GameStateBehavior"}}}}},
                 {{"name", "Upgrades"},
                  {"components",
                   {{{"type", "Core::Upgrades::HealthModificationLevelModel"}},
                    {{"type", "Core::Upgrades::DamageModificationLevelModel"}}}}},
                 {{"name", "Level"},
                  {"components",
                   {{{"type", "Core::LevelSystem::Definition::LevelInfo"},
                     {"fields", {{"_defaultElements", elements}}}}}}},
                 {{"name", "Bar"},
                  {"components",
                   {{{"type", "Core::Player::Evolution::EvolutionProgressBar"},
                     {"fields", {{"_bar", {{"ref", "fill"}}}, {"_fillAmountTime", 0.3}}}}}},
                  {"children",
                   {{{"name", "Fill"},
                     {"components",
                      {{{"type", "Engine::Image"},
                        {"id", "fill"},
                        {"fields", {{"_type", "Filled"}, {"_fillMethod", "Horizontal"}, {"_fillAmount", 0}}}}}}}}}},
                 player}}}}}};
        root = Instantiate(std::move(world), "evolution_world.template.json");
        ASSERT_NE(root, nullptr);
        states = root->GetComponentInChildren<Core::Game::GameStateBehavior>();
        evolution = root->GetComponentInChildren<Evolution::PlayerEvolution>();
        characteristics = root->GetComponentInChildren<Core::Player::Characteristics::PlayerCharacteristics>();
        fill = root->GetComponentInChildren<Engine::Image>();
        Step(); // the model's applier starts the evolution; the characteristics subscribe to Play
        evolution->PickedDefaultElement += [this] { ++rightEvents; };
        evolution->PickedWrongElement += [this] { ++wrongEvents; };
    }

    void LaunchPlay() {
        states->SwitchState<Core::Game::PlayGameState>();
        states->InvokeCurrentState();
    }

    static Evolution::BasicElement* Element(const std::string& stem) {
        return Engine::Resources::Load<Evolution::BasicElement>(ElementPath(stem));
    }

    /// Picks each stem in turn.
    void Pick(const std::vector<std::string>& stems) {
        for (const std::string& stem : stems)
            evolution->TryToFitElement(Element(stem));
    }

    Engine::SceneObject* root = nullptr;
    Core::Game::GameStateBehavior* states = nullptr;
    Evolution::PlayerEvolution* evolution = nullptr;
    Core::Player::Characteristics::PlayerCharacteristics* characteristics = nullptr;
    Engine::Image* fill = nullptr;
    int rightEvents = 0;
    int wrongEvents = 0;
};

} // namespace EvolutionTest
