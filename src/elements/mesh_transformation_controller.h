// Switches on the body parts of the level's growing element and sizes them by its share.
#pragma once

#include <vector>

#include "elements/mesh_transformation_element.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Transformation {

class MeshTransformationController final : public Engine::Behaviour {
public:
    /// Activates every mesh element of `element`; the last one found becomes the current one.
    void Initialize(Evolution::BasicElement* element);
    /// Resizes the current element's parts; the "Light" element's parts never grow.
    void UpdateMeshSizes(float value);

    MeshTransformationElement* CurrentElement() const { return _currentElement.Get(); }

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<MeshTransformationElement>> _meshTransformationElements;
    // One current element for the whole model: with two growing elements in a level, updates from either
    // resize the parts of the one initialized last.
    Engine::Ref<MeshTransformationElement> _currentElement;
};

} // namespace Core::Player::Transformation
