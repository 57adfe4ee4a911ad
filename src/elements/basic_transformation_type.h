// One kind of visual change an element brings to the creature, driven by the element's share of the evolution window.
#pragma once

namespace Core::Player::Evolution {
class BasicElement;
} // namespace Core::Player::Evolution

namespace Core::Player::Transformation {

class PlayerTransformationDelegator;

class BasicTransformationType {
public:
    explicit BasicTransformationType(Evolution::BasicElement* elementData) : _elementData(elementData) {}
    virtual ~BasicTransformationType() = default;

    /// The element that built this kind; it owns the kind and outlives it.
    Evolution::BasicElement* InheritedElementData() const { return _elementData; }

    /// Binds the kind to the current model's controllers.
    virtual void Apply(PlayerTransformationDelegator* delegator);
    /// `value` is the element's share of the evolution window, 0 to 1.
    virtual void UpdateTransformation(float value);

    PlayerTransformationDelegator* Delegator() const { return _delegator; }
    /// The last value handed on; 0 until the first pick.
    float Value() const { return _value; }

private:
    Evolution::BasicElement* _elementData;
    PlayerTransformationDelegator* _delegator = nullptr;
    float _value = 0.0f;
};

} // namespace Core::Player::Transformation
