// A game scene built in code around a levels sequence of level templates, reloadable like the real one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boss_stats/enemy.h"
#include "di/resolver.h"
#include "game_flow/art_style/level_art_style_changer.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/level_proxy.h"
#include "platform/engine/core/scene_manager.h"
#include "support/engine_fixture.h"
#include "support/level_system.h"

namespace LevelsTest {

namespace Receiver = Core::LevelSystem::Definition::Receiver;
using Core::Battle::Enemy;
using Core::Data::LevelArtStyle;
using Core::Data::LevelsSequence;
using Core::LevelSystem::ArtStyle::LevelArtStyleChanger;
using Core::LevelSystem::Definition::LevelInfo;

struct Entry {
    int reward;
    int bossHealth;
    int bossDamage;
};

// The last entry's boss (health 5, damage 3) drives the growth over loops: per loop
// trunc(float(loops * 3) * 0.7) damage and trunc(float(loops * 5) * 1.4) health.
inline const std::vector<Entry> ThreeLevels = {{100, 10, 1}, {150, 20, 2}, {200, 5, 3}};

/// A level template: a root with a resolver, its LevelInfo and proxy, a boss below it.
inline Engine::ObjectTemplate* MakeLevelTemplate(const std::string& name) {
    nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": ")" + name + R"(", "components": [
        {"type": "Corvane::DIFramework::Resolver"},
        {"type": "Core::LevelSystem::Definition::LevelInfo", "fields": {"_boss": {"ref": "boss"}}},
        {"type": "Core::LevelSystem::Definition::Sender::LevelProxy"}],
      "children": [{"name": "Boss", "components": [{"type": "Core::Battle::Enemy", "id": "boss"}]}]}]})");
    return Engine::Object::New<Engine::ObjectTemplate>(std::make_shared<const nlohmann::json>(std::move(document)),
                                                       name + ".template.json");
}

/// Reads the reward of the current level on Win, subscribing when it starts as the coin manager does.
class WinRewardReader final : public Engine::Behaviour {
public:
    void Start() override {
        auto* states = Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
        states->SwitchState<Core::Game::WinGameState>();
        states->SubscribeActionToCurrentState(Core::Game::Action::Bind(this, &WinRewardReader::OnWin));
    }
    void OnWin() {
        auto* iterator = Receiver::LevelDeterminant::Instance()->Iterator();
        readings.push_back({iterator->LevelIndex(), iterator->CurrentReward()});
    }
    std::vector<std::pair<int, int>> readings;

private:
    static const Reflect::Registrar _registration;
};

class LevelWorld : public TestSupport::EngineTest {
protected:
    /// Sets the sequence up and loads the game scene; Start runs on the next step.
    void Open(const std::vector<Entry>& entries, int styleCount = 5) {
        sequence = Engine::Object::New<LevelsSequence>();
        for (std::size_t i = 0; i < entries.size(); ++i)
            sequence->Levels.emplace_back(MakeLevelTemplate("Level " + std::to_string(i + 1)), entries[i].reward,
                                          entries[i].bossHealth, entries[i].bossDamage);
        styles.clear();
        for (int i = 0; i < styleCount; ++i)
            styles.push_back(Engine::Object::New<LevelArtStyle>());
        auto source = std::make_shared<Engine::CodeSceneSource>();
        source->Add("Game", [this](Engine::Scene&) { BuildScene(); });
        Engine::SceneManager::SetSource(source);
        Engine::SceneManager::LoadSceneImmediate(0);
        Step();
    }

    /// Reloads the scene as a level change does, and starts it.
    void Reload() {
        Engine::SceneManager::LoadScene("Game");
        Step(2);
    }

    Receiver::LevelDeterminant* Level() const { return Receiver::LevelDeterminant::Instance(); }
    Receiver::LevelsIterator* Iterator() const { return Level()->Iterator(); }
    Enemy* Boss() const { return Level()->LevelInformation()->Boss(); }
    Core::Game::GameStateBehavior* States() const {
        return Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
    }
    template <class T>
    void Launch() {
        States()->SwitchState<T>();
        States()->InvokeCurrentState();
    }

    LevelsSequence* sequence = nullptr;
    std::vector<LevelArtStyle*> styles;

private:
    void BuildScene() {
        auto* root = TestSupport::AddLevelSystem("Level System", sequence, styles);
        root->AddComponent<WinRewardReader>();
    }
};

} // namespace LevelsTest
