// Gives each element with a skin texture a slot of the creature's material and forwards its share to that slot.
#pragma once

#include <vector>

#include "elements/texture_changer.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Evolution {
class BasicElement;
} // namespace Core::Player::Evolution

namespace Core::Player::Transformation {

class TextureTransformationController final : public Engine::Behaviour {
public:
    void Construct(TextureChanger* textureChanger);

    /// The element's slot is its position in the order of calls; a third element has no slot (logged).
    void Initialize(Evolution::BasicElement* element);
    /// Ignored for an element that has no slot.
    void UpdateTextureDegree(Evolution::BasicElement* element, float value);

    /// -1 when the element has no slot.
    int SlotOf(const Evolution::BasicElement* element) const;

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Evolution::BasicElement>> _changingTextures;
    Engine::Ref<TextureChanger> _textureChanger;
};

} // namespace Core::Player::Transformation
