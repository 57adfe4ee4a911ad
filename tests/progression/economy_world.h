// A game scene built in code for the economy tests: the level system over a run of plain level templates, the
// coins, and a bootstrap object that holds the global containers with the skin and element models.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "composition/bootstrap_composition_root.h"
#include "di/root_dependency_container.h"
#include "game_flow/functionality/functionality_switcher.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/levels_iterator.h"
#include "game_flow/levels/levels_sequence.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/settings/settings.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/coin_manager_saver.h"
#include "progression/coins/ui_coin_manager.h"
#include "progression/elements_unlocking/elements_unlocking_sequence.h"
#include "progression/skins/skins_unlocking_sequence.h"
#include "support/engine_fixture.h"
#include "support/level_system.h"
#include "support/set_field.h"

namespace EconomyTest {

namespace Receiver = Core::LevelSystem::Definition::Receiver;

/// A template of one object named `name`, with what `components` lists (JSON component descriptions).
inline Engine::ObjectTemplate* MakeTemplate(const std::string& name, const std::string& components = "[]",
                                            const std::string& children = "[]") {
    // The arguments are joined into the JSON as text, so the name needs to be free of quotes and
    // backslashes, and both lists must be complete JSON arrays. Malformed input makes the parse
    // throw.
    nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": ")" + name + R"(", "components": )" +
                                                    components + R"(, "children": )" + children + "}]}");
    return Engine::Object::New<Engine::ObjectTemplate>(std::make_shared<const nlohmann::json>(std::move(document)),
                                                       name + ".template.json");
}

// Call SetSkins and SetElements before Open, because Open hands the two lists to the bootstrap
// object. After that, States and Launch work on the loaded scene, and Reload replaces the scene
// while the bootstrap stays.
class EconomyWorld : public TestSupport::EngineTest {
protected:
    static constexpr int LevelCount = 20;
    static constexpr int Reward = 100;

    /// The skin list gets `levels.size()` skins unlocking at those levels; `prices` gives coin skins by index.
    void SetSkins(const std::vector<int>& levels, const std::vector<std::pair<int, int>>& prices = {}) {
        skins = Engine::Object::New<Core::Skins::SkinsUnlockingSequence>();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            int price = 0;
            // The search runs to the end, so the last price given for an index wins. A skin
            // without one keeps 0 and is added as not sold for coins: levels {2, 5} with prices
            // {{1, 300}} make skin 1 alone cost 300.
            for (const auto& [index, p] : prices)
                if (index == static_cast<int>(i))
                    price = p;
            skins->Add(MakeTemplate("Skin " + std::to_string(i)), nullptr, levels[i], price > 0, price);
        }
    }
    void SetElements(const std::vector<int>& levels) {
        elements = Engine::Object::New<Core::ElementsUnlocking::ElementsUnlockingSequence>();
        // Each level gets a new blank element, so entries stay distinct even when two unlock at
        // the same level.
        for (int level : levels)
            elements->UnlockingElements.emplace_back(Engine::Object::New<Core::Player::Evolution::BasicElement>(),
                                                     level);
    }

    /// Loads the scene at level number `levelNumber` (first pass) and starts it; `build` adds the tested objects
    /// under the scene's resolver.
    void Open(int levelNumber, std::function<void(Engine::SceneObject*)> build = {}) {
        // Kept in a member because the scene is built again on Reload. Whatever the callback
        // captures must still be alive then.
        _build = std::move(build);
        // The setting counts from 0 while the argument counts from 1, so opening level 3 stores 2.
        Engine::Settings::SetInt("LevelNumber", levelNumber - 1);
        // The global containers and models are created before the scene that relies on them is
        // loaded.
        MakeBootstrap();
        _sequence = Engine::Object::New<Core::Data::LevelsSequence>();
        for (int i = 0; i < LevelCount; ++i)
            _sequence->Levels.emplace_back(LevelTemplate(i), Reward, 10, 1);
        _styles = {Engine::Object::New<Core::Data::LevelArtStyle>()};
        auto source = std::make_shared<Engine::CodeSceneSource>();
        // The callback holds this fixture and runs at each load of "Game", so the scene must not
        // be loaded once the fixture is gone.
        source->Add("Game", [this](Engine::Scene&) { BuildScene(); });
        Engine::SceneManager::SetSource(source);
        Engine::SceneManager::LoadSceneImmediate(0);
        Step(2);
    }

    /// Loads the scene again, as a level change does.
    void Reload() {
        // Component pointers taken from the old scene must not be used after this; look them up
        // again, as States does.
        Engine::SceneManager::LoadScene("Game");
        Step(2);
    }

    Core::Game::GameStateBehavior* States() const {
        return Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
    }
    template <class T>
    void Launch() {
        States()->SwitchState<T>();
        States()->InvokeCurrentState();
    }
    /// Steps `seconds` of game time in frames of 1/60 s.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }

    Core::Skins::SkinsUnlockingSequence* skins = nullptr;
    Core::ElementsUnlocking::ElementsUnlockingSequence* elements = nullptr;

private:
    // The index counts from 0 and the name from 1, so index 0 becomes "Level 1". The "_boss"
    // reference is resolved through the id on the child's component, so the two texts must match.
    static Engine::ObjectTemplate* LevelTemplate(int index) {
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Level )" + std::to_string(index + 1) +
                                                        R"(", "components": [
            {"type": "Corvane::DIFramework::Resolver"},
            {"type": "Core::LevelSystem::Definition::LevelInfo", "fields": {"_boss": {"ref": "boss"}}},
            {"type": "Core::LevelSystem::Definition::Sender::LevelProxy"}],
          "children": [{"name": "Boss", "components": [{"type": "Core::Battle::Enemy", "id": "boss"}]}]}]})");
        return Engine::Object::New<Engine::ObjectTemplate>(std::make_shared<const nlohmann::json>(std::move(document)),
                                                           "level.template.json");
    }

    void MakeBootstrap() {
        Engine::WakeBatch batch;
        Engine::SceneObject* bootstrap = Engine::SceneObject::Create("Bootstrap");
        bootstrap->AddComponent<Corvane::DIFramework::RootDependencyContainer>();
        auto* root =
            Engine::SceneObject::Create("Composition Root", bootstrap)->AddComponent<DI::BootstrapCompositionRoot>();
        TestSupport::SetField(root, "_skinsUnlockingSequence", Engine::Ref<Core::Skins::SkinsUnlockingSequence>(skins));
        TestSupport::SetField(root, "_elementsUnlockingSequence",
                              Engine::Ref<Core::ElementsUnlocking::ElementsUnlockingSequence>(elements));
        // Keeps the containers and models alive through Reload, so what is held there carries over
        // from one level to the next.
        Engine::SceneManager::DontDestroyOnLoad(bootstrap);
    }

    void BuildScene() {
        auto* root = TestSupport::AddLevelSystem("Game", _sequence, _styles);
        TestSupport::SetField(root->AddComponent<Core::FunctionalitySwitcher>(), "_hasSkinsFunctionality", true);
        root->AddComponent<Core::Coins::CoinManagerSaver>();
        root->AddComponent<Core::Coins::UICoinManager>();
        root->AddComponent<Core::Coins::CoinManager>();
        // Open may be called without a callback, and calling an empty std::function would throw.
        if (_build)
            _build(root);
    }

    std::function<void(Engine::SceneObject*)> _build;
    // The sequence and styles are created once in Open and reused by BuildScene, so a reload plays
    // the same levels.
    Core::Data::LevelsSequence* _sequence = nullptr;
    std::vector<Core::Data::LevelArtStyle*> _styles;
};

} // namespace EconomyTest
