// An element the creature can pick up: its track object, icons, the transformations it brings and their settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/texture2d.h"
#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/ui/sprite.h"

namespace Core::Player::Transformation {
class BasicTransformationType;
} // namespace Core::Player::Transformation

namespace Core::Player::Evolution {

/// Which run animation an element's bonus switches to.
enum class CharacterAnimationType { Default = 0, First = 1, Second = 2 };

/// Elements are told apart by identity (the same asset), never by name.
class BasicElement final : public Engine::DataAsset {
public:
    /// The element whose name switches off mesh growth.
    static constexpr const char* LightName = "Light";

    BasicElement();
    ~BasicElement() override;

    /// The track object that carries this element.
    Engine::ObjectTemplate* Template() const { return _template.Get(); }
    const std::string& Name() const { return _name; }
    Engine::Sprite* GetSprite() const { return _sprite.Get(); }
    /// The silhouette icon.
    Engine::Sprite* Shadow() const { return _shadow.Get(); }

    bool HasTextureTransformation() const { return _hasTextureTransformation; }
    bool HasMeshTransformation() const { return _hasMeshTransformation; }
    bool HasVFXTransformation() const { return _hasVFXTransformation; }
    bool HasAnimationTransformation() const { return _hasAnimationTransformation; }

    Engine::Texture2D* MainTexture() const { return _mainTexture.Get(); }
    Engine::Texture2D* EmissionTexture() const { return _emissionTexture.Get(); }
    Engine::Texture2D* BlendingTexture() const { return _blendingTexture.Get(); }
    Engine::Vector2 SpeedTexture() const { return _speedTexture; }
    float NoisePowerTexture() const { return _noisePowerTexture; }
    float SmoothnessTexture() const { return _smoothnessTexture; }
    Engine::Vector2 EmissionSpeedTexture() const { return _emissionSpeedTexture; }

    bool IsBonusAnimation() const { return _isBonusAnimation; }
    /// Share of the evolution window at which the bonus animation switches on.
    float BonusAnimationThreshold() const { return _bonusAnimationThreshold; }
    CharacterAnimationType BonusAnimationType() const { return _bonusAnimationType; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    /// Replaces the transformation list by one kind per flag set, in the order texture, effects, mesh, animation.
    void Initialize();
    /// Empty until `Initialize`; owned by the element and rebuilt by every `Initialize`.
    const std::vector<std::unique_ptr<Transformation::BasicTransformationType>>& TransformationTypes() const {
        return _transformationTypes;
    }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::ObjectTemplate> _template;
    std::string _name;
    Engine::Ref<Engine::Sprite> _sprite;
    Engine::Ref<Engine::Sprite> _shadow;
    bool _hasTextureTransformation = false;
    bool _hasMeshTransformation = false;
    bool _hasVFXTransformation = false;
    bool _hasAnimationTransformation = false;
    Engine::Ref<Engine::Texture2D> _mainTexture;
    Engine::Ref<Engine::Texture2D> _emissionTexture;
    Engine::Ref<Engine::Texture2D> _blendingTexture;
    Engine::Vector2 _speedTexture;
    float _noisePowerTexture = 0.0f;
    float _smoothnessTexture = 0.0f;
    Engine::Vector2 _emissionSpeedTexture;
    bool _isBonusAnimation = false;
    float _bonusAnimationThreshold = 0.0f;
    CharacterAnimationType _bonusAnimationType = CharacterAnimationType::Default;
    float _speedMultiplier = 1.0f;
    std::vector<std::unique_ptr<Transformation::BasicTransformationType>> _transformationTypes;
};

} // namespace Core::Player::Evolution
