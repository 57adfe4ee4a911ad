// The description on the root of every level template: its right elements, its boss, its art-styled parts and its
// level number.
#pragma once

#include <vector>

#include "boss_stats/enemy.h"
#include "elements/basic_element.h"
#include "game_flow/art_style/art_bridge_searcher.h"
#include "game_flow/art_style/art_roads_searcher.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/rendering/mesh_renderer.h"

namespace Core::LevelSystem::Definition {

class LevelInfo final : public Engine::Behaviour {
public:
    class ArtModule {
    public:
        Engine::MeshRenderer* WaterRenderer() const { return _waterRenderer.Get(); }
        LevelEnvironment::ArtRoadsSearcher* ArtRoadsSearcher() const { return _artRoadsSearcher.Get(); }
        LevelEnvironment::ArtBridgeSearcher* ArtBridgeSearcher() const { return _artBridgeSearcher.Get(); }

    private:
        static const Reflect::Registrar _registration;

        Engine::Ref<Engine::MeshRenderer> _waterRenderer;
        Engine::Ref<LevelEnvironment::ArtRoadsSearcher> _artRoadsSearcher;
        Engine::Ref<LevelEnvironment::ArtBridgeSearcher> _artBridgeSearcher;
    };

    /// The elements that are right in this level, in the level's order.
    const std::vector<Engine::Ref<Player::Evolution::BasicElement>>& DefaultElements() const {
        return _defaultElements;
    }
    Battle::Enemy* Boss() const { return _boss.Get(); }
    const ArtModule& ArtComponents() const { return _artComponents; }
    /// 1-based number shown to the player; 0 until the level component writes it.
    int LevelNumber() const { return _levelNumber; }
    /// Written once per load, by the level component.
    void AddLevelNumberInformation(int levelNumber) { _levelNumber = levelNumber; }

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Player::Evolution::BasicElement>> _defaultElements;
    Engine::Ref<Battle::Enemy> _boss;
    ArtModule _artComponents;
    int _levelNumber = 0;
};

} // namespace Core::LevelSystem::Definition
