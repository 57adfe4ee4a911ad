// The body parts one element grows.
#pragma once

#include <vector>

#include "elements/mesh_transformation_group.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Evolution {
// Ties one element asset to the groups that grow for it; the mesh controller compares the asset by
// pointer and resizes the groups.
class BasicElement;
} // namespace Core::Player::Evolution

namespace Core::Player::Transformation {

class MeshTransformationElement final : public Engine::Behaviour {
public:
    Evolution::BasicElement* ElementData() const { return _elementData.Get(); }
    // Entries may be empty, so test each before use as the controller does.
    const std::vector<Engine::Ref<MeshTransformationGroup>>& Groups() const { return _groups; }

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<MeshTransformationGroup>> _groups;
    Engine::Ref<Evolution::BasicElement> _elementData;
};

} // namespace Core::Player::Transformation
