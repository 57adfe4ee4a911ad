// A bridge of a level: its inside, lower and upper renderers take the art style's bridge materials.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/rendering/mesh_renderer.h"

namespace Core::LevelEnvironment {

class ArtBridge final : public Engine::Behaviour {
public:
    Engine::MeshRenderer* BridgeInsideRenderer() const { return _bridgeInsideRenderer.Get(); }
    Engine::MeshRenderer* DownBridgeRenderer() const { return _downBridgeRenderer.Get(); }
    Engine::MeshRenderer* UpBridgeRenderer() const { return _upBridgeRenderer.Get(); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::MeshRenderer> _bridgeInsideRenderer;
    Engine::Ref<Engine::MeshRenderer> _downBridgeRenderer;
    Engine::Ref<Engine::MeshRenderer> _upBridgeRenderer;
};

} // namespace Core::LevelEnvironment
