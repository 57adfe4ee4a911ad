// Turns the element placeholders of a level template into pickable elements when the level starts.
#pragma once

#include <utility>
#include <vector>

#include "elements/basic_element.h"
#include "platform/engine/core/behaviour.h"

namespace Core::LevelEditorTools {

/// One template can place different elements per level by changing only `_elementsToSpawn`: each placeholder names
/// an index into it.
class LevelElementsSpawner final : public Engine::Behaviour {
public:
    /// Registers a placeholder's location with its index into `_elementsToSpawn`. Throws `std::invalid_argument`
    /// for a null location or one registered already.
    void AddUniversalElement(Engine::Transform* location, int index);

    /// Replaces every registered placeholder that still exists, in registration order: the element's pickable
    /// template is placed at the placeholder's position and rotation under its parent, and the placeholder is
    /// destroyed. An index outside `_elementsToSpawn` stops there with an error; the ones before stay replaced.
    void Start() override;

    const std::vector<Engine::Ref<Player::Evolution::BasicElement>>& ElementsToSpawn() const {
        return _elementsToSpawn;
    }

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Player::Evolution::BasicElement>> _elementsToSpawn;
    /// Placeholder locations and their indices, in the order they registered.
    std::vector<std::pair<Engine::Ref<Engine::Transform>, int>> _universalElements;
};

} // namespace Core::LevelEditorTools
