// Runs the blend-degree changes of the creature's two element texture slots, one after another.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/material.h"
#include "platform/engine/rendering/renderer.h"

namespace Core::Player::Transformation {

class TextureChanger final : public Engine::Behaviour {
public:
    struct TextureInfoForChanging {
        int TextureIndex = 0;
        float ValueToChange = 0.0f;
    };

    /// The material offers exactly two slots, 0 and 1.
    static constexpr int SlotCount = 2;

    /// Builds the property maps and caches the renderer's material at `_materialIndex`.
    void Awake() override;
    void Update() override;

    void SetTexture(int textureIndex, Engine::Texture2D* main, Engine::Texture2D* emission,
                    Engine::Texture2D* blending);
    void SetChangingOptions(int textureIndex, Engine::Vector2 speed, float noisePower, float smoothness,
                            Engine::Vector2 emissionSpeed);
    /// Queues a change of the slot's blend degree; it starts from whatever the material holds when its turn comes.
    void UpdateTextureDegree(int textureIndex, float valueToChange);

    Engine::Material* CachedMaterial() const { return _cachedMaterial.Get(); }
    std::size_t PendingChanges() const { return _texturesInfo.size(); }

private:
    static const Reflect::Registrar _registration;

    /// Null when the slot does not exist or the material is missing; the caller then does nothing.
    Engine::Material* SlotMaterial(int textureIndex) const;
    int Property(int textureIndex, const char* key) const;

    int _materialIndex = 2;
    Engine::Ref<Engine::Renderer> _playerRenderer;
    float _textureDegreeChangingDuration = 0.8f;
    float _changesThreshold = 0.03f;
    std::array<std::map<std::string, int>, SlotCount> _cachedMaterialProperties;
    Engine::Ref<Engine::Material> _cachedMaterial;
    float _timer = 0.0f;
    float _startProgress = 0.0f;
    float _currentProgress = 0.0f;
    float _endProgress = 0.0f;
    int _changingTextureIndex = 0;
    std::deque<TextureInfoForChanging> _texturesInfo;
};

} // namespace Core::Player::Transformation
