// Placeholders replaced by pickable elements.
#include "dev_tools/level_elements_spawner.h"

#include <stdexcept>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::LevelEditorTools {

// Collects placeholders as they register and replaces them in a single pass at the start of the
// level. AddUniversalElement fills the list and Start walks it once, so a placeholder registered
// after that pass stays in the scene as it is.
const Reflect::Registrar LevelElementsSpawner::_registration =
    Reflect::Class<LevelElementsSpawner>("Core::LevelEditorTools::LevelElementsSpawner")
        .Base<Engine::Behaviour>()
        .Field("_elementsToSpawn", &LevelElementsSpawner::_elementsToSpawn);

void LevelElementsSpawner::AddUniversalElement(Engine::Transform* location, int index) {
    if (!location)
        throw std::invalid_argument("location");
    // A second entry for the same transform would ask for two elements in one place, so the whole
    // list is searched first.
    for (const auto& [registered, _] : _universalElements)
        if (registered.Get() == location)
            throw std::invalid_argument("LevelElementsSpawner: the placeholder " + location->GetSceneObject()->Path() +
                                        " is registered already");
    _universalElements.emplace_back(Engine::Ref<Engine::Transform>(location), index);
}

void LevelElementsSpawner::Start() {
    // The list must not grow during this loop, since growth of a vector invalidates the iterators
    // in use.
    for (const auto& [location, index] : _universalElements) {
        Engine::Transform* placeholder = location.Get();
        if (!placeholder)
            continue;
        // With three elements the valid indices are 0 to 2; -1 or 3 ends the whole pass.
        if (index < 0 || index >= static_cast<int>(_elementsToSpawn.size())) {
            Engine::Debug::LogError("LevelElementsSpawner: the placeholder " + placeholder->GetSceneObject()->Path() +
                                    " asks for element " + std::to_string(index) + " of " +
                                    std::to_string(_elementsToSpawn.size()));
            return;
        }
        const Player::Evolution::BasicElement* element = _elementsToSpawn[static_cast<std::size_t>(index)].Get();
        if (!element || !element->Template()) {
            Engine::Debug::LogError("LevelElementsSpawner: element " + std::to_string(index) +
                                    " has no pickable template");
            // A missing element or template also ends the pass, leaving this placeholder and the
            // later ones in place.
            return;
        }
        Engine::Transform* parent = placeholder->Parent();
        Engine::Instantiate(element->Template(), placeholder->Position(), placeholder->Rotation(),
                            parent ? parent->GetSceneObject() : nullptr);
        // Comes last because the new element takes its position, rotation and parent from the
        // placeholder.
        Engine::Object::Destroy(placeholder->GetSceneObject());
    }
}

} // namespace Core::LevelEditorTools
