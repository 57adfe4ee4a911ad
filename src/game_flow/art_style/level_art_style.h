// An art style: the materials of roads, borders, bridges, sky and water, and the fog colour.
#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/rendering/material.h"
#include "platform/engine/resources/data_asset.h"

namespace Core::Data {

// Groups the materials and fog colour that LevelArtStyleChanger applies together; the getters hand
// out plain pointers, null where nothing was assigned.
class LevelArtStyle final : public Engine::DataAsset {
public:
    /// Road surfaces of straight, 15° and 30° pieces.
    Engine::Material* RoadInside() const { return _roadInside.Get(); }
    // Null here leaves 15° pieces with the surface they already have.
    Engine::Material* RoadInside15() const { return _roadInside15.Get(); }
    Engine::Material* RoadInside30() const { return _roadInside30.Get(); }
    // Shared by the left and right borders of road pieces of every angle.
    Engine::Material* RoadBorder() const { return _roadBorder.Get(); }
    // Goes into the second material slot of a bridge's inside renderer, after BridgeWall.
    Engine::Material* BridgeInside() const { return _bridgeInside.Get(); }
    // One material serves both the lower and the upper renderer, again in the second slot.
    Engine::Material* BridgeUpAndDown() const { return _bridgeUpAndDown.Get(); }
    // Takes the first slot on all three bridge renderers.
    Engine::Material* BridgeWall() const { return _bridgeWall.Get(); }
    Engine::Material* Skybox() const { return _skybox.Get(); }
    Engine::Color FogColor() const { return _fogColor; }
    Engine::Material* Water() const { return _water.Get(); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Material> _roadInside;
    Engine::Ref<Engine::Material> _roadInside15;
    Engine::Ref<Engine::Material> _roadInside30;
    Engine::Ref<Engine::Material> _roadBorder;
    Engine::Ref<Engine::Material> _bridgeInside;
    Engine::Ref<Engine::Material> _bridgeUpAndDown;
    Engine::Ref<Engine::Material> _bridgeWall;
    Engine::Ref<Engine::Material> _skybox;
    Engine::Color _fogColor;
    Engine::Ref<Engine::Material> _water;
};

} // namespace Core::Data
