// Slots of the creature's material for the elements' skin textures.
#include "elements/texture_transformation_controller.h"

#include "elements/basic_element.h"
#include "platform/engine/core/debug.h"

namespace Core::Player::Transformation {

// Assigns material slots to elements in the order they register and translates later share updates
// from element to slot number. Initialize records the element and copies its textures and settings
// to the TextureChanger, which Construct must have supplied by then, as the copy is not repeated
// later. UpdateTextureDegree looks the slot up again and queues the new degree there.
const Reflect::Registrar TextureTransformationController::_registration =
    Reflect::Class<TextureTransformationController>("Core::Player::Transformation::TextureTransformationController")
        .Base<Engine::Behaviour>()
        .Method("Construct", &TextureTransformationController::Construct);

void TextureTransformationController::Construct(TextureChanger* textureChanger) {
    _textureChanger = textureChanger;
}

void TextureTransformationController::Initialize(Evolution::BasicElement* element) {
    // The list position is the slot, so the element is added before the check. A third element
    // therefore stays in the list at position 2, and TextureChanger later drops updates for that
    // index.
    _changingTextures.push_back(element);
    const int slot = static_cast<int>(_changingTextures.size()) - 1;
    if (slot >= TextureChanger::SlotCount) {
        Engine::Debug::LogError("TextureTransformationController: no texture slot is left for " + element->Name(),
                                this);
        return;
    }
    TextureChanger* changer = _textureChanger.Get();
    if (!changer)
        return;
    changer->SetTexture(slot, element->MainTexture(), element->EmissionTexture(), element->BlendingTexture());
    changer->SetChangingOptions(slot, element->SpeedTexture(), element->NoisePowerTexture(),
                                element->SmoothnessTexture(), element->EmissionSpeedTexture());
}

// Compares by identity and returns the first match; the list is short enough for a linear search.
int TextureTransformationController::SlotOf(const Evolution::BasicElement* element) const {
    for (std::size_t i = 0; i < _changingTextures.size(); ++i)
        if (_changingTextures[i].Get() == element)
            return static_cast<int>(i);
    return -1;
}

void TextureTransformationController::UpdateTextureDegree(Evolution::BasicElement* element, float value) {
    const int slot = SlotOf(element);
    TextureChanger* changer = _textureChanger.Get();
    if (slot < 0 || !changer)
        return;
    changer->UpdateTextureDegree(slot, value);
}

} // namespace Core::Player::Transformation
