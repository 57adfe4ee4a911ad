// The blend-degree queue of the creature's element textures.
#include "elements/texture_changer.h"

#include <cmath>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace Core::Player::Transformation {

// Writes an element's textures and motion settings into one material straight away, but animates
// the blend degree over time through a queue. Awake builds the property ids and then caches the
// material, which the other methods test before they write to it. UpdateTextureDegree appends a
// request; Update works on one request at a time and takes the next when the running one is close
// enough to its target. Both slots share the progress fields, so their changes never overlap.
const Reflect::Registrar TextureChanger::_registration =
    Reflect::Class<TextureChanger>("Core::Player::Transformation::TextureChanger")
        .Base<Engine::Behaviour>()
        .Field("_materialIndex", &TextureChanger::_materialIndex)
        .Field("_playerRenderer", &TextureChanger::_playerRenderer)
        .Field("_textureDegreeChangingDuration", &TextureChanger::_textureDegreeChangingDuration)
        .Field("_changesThreshold", &TextureChanger::_changesThreshold)
        .Field("_timer", &TextureChanger::_timer)
        .Field("_startProgress", &TextureChanger::_startProgress)
        .Field("_currentProgress", &TextureChanger::_currentProgress)
        .Field("_endProgress", &TextureChanger::_endProgress)
        .Field("_changingTextureIndex", &TextureChanger::_changingTextureIndex);

void TextureChanger::Awake() {
    static const char* const keys[] = {"texture", "emission",   "blending",   "degree",
                                       "speed",   "noisePower", "smoothness", "emissionSpeed"};
    static const char* const names[] = {"_Texture", "_Emission",   "_Noise",      "_Degree",
                                        "_Speed",   "_NoisePower", "_Smoothness", "_EmissionSpeed"};
    // Slots count from 0 but the shader names from 1, so "degree" becomes "_Degree1" for slot 0
    // and "_Degree2" for slot 1. The two lists are paired by position and must keep the same order
    // and length.
    for (int slot = 0; slot < SlotCount; ++slot)
        for (std::size_t i = 0; i < std::size(keys); ++i)
            _cachedMaterialProperties[slot][keys[i]] =
                Engine::Material::PropertyToID(std::string(names[i]) + std::to_string(slot + 1));
    Engine::Renderer* renderer = _playerRenderer.Get();
    if (!renderer || _materialIndex < 0 || _materialIndex >= renderer->MaterialCount()) {
        // The cached material stays null on this path, which turns Update and both setters into
        // no-ops.
        Engine::Debug::LogError("TextureChanger: the renderer has no material at the element texture index", this);
        return;
    }
    // The renderer's own copy, so that the blend never leaks into the shared asset.
    _cachedMaterial = renderer->GetMaterial(_materialIndex);
}

Engine::Material* TextureChanger::SlotMaterial(int textureIndex) const {
    if (textureIndex < 0 || textureIndex >= SlotCount)
        return nullptr;
    return _cachedMaterial.Get();
}

// Needs an index already checked against SlotCount, because the array access is unchecked; a key
// that Awake did not store makes at() throw std::out_of_range.
int TextureChanger::Property(int textureIndex, const char* key) const {
    return _cachedMaterialProperties[textureIndex].at(key);
}

void TextureChanger::SetTexture(int textureIndex, Engine::Texture2D* main, Engine::Texture2D* emission,
                                Engine::Texture2D* blending) {
    Engine::Material* material = SlotMaterial(textureIndex);
    if (!material)
        return;
    material->SetTexture(Property(textureIndex, "texture"), main);
    material->SetTexture(Property(textureIndex, "emission"), emission);
    material->SetTexture(Property(textureIndex, "blending"), blending);
}

void TextureChanger::SetChangingOptions(int textureIndex, Engine::Vector2 speed, float noisePower, float smoothness,
                                        Engine::Vector2 emissionSpeed) {
    Engine::Material* material = SlotMaterial(textureIndex);
    if (!material)
        return;
    material->SetVector(Property(textureIndex, "speed"), Engine::Vector4(speed.x, speed.y, 0.0f, 0.0f));
    material->SetFloat(Property(textureIndex, "noisePower"), noisePower);
    material->SetFloat(Property(textureIndex, "smoothness"), smoothness);
    material->SetVector(Property(textureIndex, "emissionSpeed"),
                        Engine::Vector4(emissionSpeed.x, emissionSpeed.y, 0.0f, 0.0f));
}

void TextureChanger::UpdateTextureDegree(int textureIndex, float valueToChange) {
    // Update looks up the property ids without checking the slot again, so a bad index must be
    // dropped before it enters the queue.
    if (textureIndex < 0 || textureIndex >= SlotCount)
        return;
    _texturesInfo.push_back(TextureInfoForChanging{textureIndex, valueToChange});
}

void TextureChanger::Update() {
    Engine::Material* material = _cachedMaterial.Get();
    if (!material)
        return;
    // A change counts as finished once it is within the threshold of its end: with 0.03, a run
    // from 0 to 1 is over after the first frame that goes above 0.97. Both values begin at 0, so
    // the first request is taken without waiting.
    if (std::fabs(_currentProgress - _endProgress) < _changesThreshold) {
        if (_texturesInfo.empty())
            return;
        const TextureInfoForChanging next = _texturesInfo.front();
        _texturesInfo.pop_front();
        _timer = 0.0f;
        _currentProgress = 0.0f;
        _changingTextureIndex = next.TextureIndex;
        // Reading the degree at this point lets two queued requests for one slot join without a
        // jump: the second starts where the first stopped.
        _startProgress = material->GetFloat(Property(next.TextureIndex, "degree"));
        _endProgress = next.ValueToChange;
    }
    _timer += Engine::Time::DeltaTime();
    // A zero duration would divide by zero: the change then lands at once.
    const float t = _textureDegreeChangingDuration > 0.0f ? _timer / _textureDegreeChangingDuration : 1.0f;
    // With the default duration of 0.8 seconds, 0.2 seconds into a change from 0 to 1 both t and
    // the degree are 0.25.
    _currentProgress = Engine::Mathf::Lerp(_startProgress, _endProgress, t);
    material->SetFloat(Property(_changingTextureIndex, "degree"), _currentProgress);
}

} // namespace Core::Player::Transformation
