// The element asset and the building of its transformation list.
#include "elements/basic_element.h"

#include "elements/animation_transformation_type.h"
#include "elements/mesh_transformation_type.h"
#include "elements/texture_transformation_type.h"
#include "elements/vfx_transformation_type.h"

namespace Core::Player::Evolution {
namespace {

// Registers the element asset and its animation enum with reflection, and turns the asset's flags
// into transformation objects. `Initialize` builds one object per set flag and gives it a plain
// pointer back to the element, which owns it. The new objects start without a delegator, so a
// rebuilt list has to be bound with `Apply` again.
const Reflect::Registrar animationTypes =
    Reflect::Class<CharacterAnimationType>("Core::Player::Evolution::CharacterAnimationType")
        .Value("Default", CharacterAnimationType::Default)
        .Value("First", CharacterAnimationType::First)
        .Value("Second", CharacterAnimationType::Second);

} // namespace

// The strings name the private members for reflection. `_transformationTypes` is not among them:
// `Initialize` derives it from the four transformation flags.
const Reflect::Registrar BasicElement::_registration =
    Reflect::Class<BasicElement>("Core::Player::Evolution::BasicElement")
        .Base<Engine::DataAsset>()
        .Field("_template", &BasicElement::_template)
        .Field("_name", &BasicElement::_name)
        .Field("_sprite", &BasicElement::_sprite)
        .Field("_shadow", &BasicElement::_shadow)
        .Field("_hasTextureTransformation", &BasicElement::_hasTextureTransformation)
        .Field("_hasMeshTransformation", &BasicElement::_hasMeshTransformation)
        .Field("_hasVFXTransformation", &BasicElement::_hasVFXTransformation)
        .Field("_hasAnimationTransformation", &BasicElement::_hasAnimationTransformation)
        .Field("_mainTexture", &BasicElement::_mainTexture)
        .Field("_emissionTexture", &BasicElement::_emissionTexture)
        .Field("_blendingTexture", &BasicElement::_blendingTexture)
        .Field("_speedTexture", &BasicElement::_speedTexture)
        .Field("_noisePowerTexture", &BasicElement::_noisePowerTexture)
        .Field("_smoothnessTexture", &BasicElement::_smoothnessTexture)
        .Field("_emissionSpeedTexture", &BasicElement::_emissionSpeedTexture)
        .Field("_isBonusAnimation", &BasicElement::_isBonusAnimation)
        .Field("_bonusAnimationThreshold", &BasicElement::_bonusAnimationThreshold)
        .Field("_bonusAnimationType", &BasicElement::_bonusAnimationType)
        .Field("_speedMultiplier", &BasicElement::_speedMultiplier);

BasicElement::BasicElement() = default;
// Defined here, where `BasicTransformationType` is complete; the header only declares it, and
// destroying the `unique_ptr` list needs the full type.
BasicElement::~BasicElement() = default;

void BasicElement::Initialize() {
    // The kinds are applied and updated in this order, which is not the order of the flags.
    std::vector<std::unique_ptr<Transformation::BasicTransformationType>> types;
    // With only the texture and mesh flags set, the list is texture at 0 and mesh at 1.
    if (_hasTextureTransformation)
        types.push_back(std::make_unique<Transformation::TextureTransformationType>(this));
    if (_hasVFXTransformation)
        types.push_back(std::make_unique<Transformation::VFXTransformationType>(this));
    if (_hasMeshTransformation)
        types.push_back(std::make_unique<Transformation::MeshTransformationType>(this));
    // This flag only builds the kind; its updates switch no animation unless `_isBonusAnimation`
    // is set and the bonus type is not Default.
    if (_hasAnimationTransformation)
        types.push_back(std::make_unique<Transformation::AnimationTransformationType>(this));
    // Replacing the list destroys the kinds of an earlier call, so raw pointers to them must not
    // be kept across `Initialize`.
    _transformationTypes = std::move(types);
}

} // namespace Core::Player::Evolution
