// Runs the systems found among its object and children on the object's entity, phase by phase.
#include "entities/system_updater.h"

#include "entities/systems_extensions.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"

namespace Corvane::Entities {

// Awake gathers the systems into one list per phase, and each later engine callback hands its list
// to SystemsExtensions with the entity and the matching time step. The lists are filled once, so a
// system added afterwards is not picked up. One destroyed later keeps its slot and is skipped with
// a warning.
const Reflect::Registrar SystemUpdater::_registration =
    Reflect::Class<SystemUpdater>("Corvane::Entities::SystemUpdater").Base<Engine::Behaviour>();

namespace {

template <class T>
void Collect(const Engine::SceneObject* root, std::vector<Engine::Ref<T>>& out) {
    std::vector<T*> found;
    root->GetComponentsInChildren(found, true);
    // Stored as engine references because the lists outlive this call: a destroyed system then
    // reads as null instead of dangling.
    out.assign(found.begin(), found.end());
}

} // namespace

void SystemUpdater::Awake() {
    auto* entity = GetComponent<IEntity>();
    if (!entity) {
        Engine::Debug::LogError("No entity was found at " + GetSceneObject()->ToString() + ". Disabling the updater.",
                                this);
        // Without an entity the phase methods would throw ArgumentNullError, so the updater turns
        // itself off and leaves its lists empty.
        SetEnabled(false);
        return;
    }
    _entity = entity;
    Collect(GetSceneObject(), _initSystems);
    Collect(GetSceneObject(), _updateSystems);
    Collect(GetSceneObject(), _fixedUpdateSystems);
    Collect(GetSceneObject(), _lateUpdateSystems);
}

void SystemUpdater::Start() {
    // Leaving out the time step selects the Init overload. A system that declines here is not
    // asked again by this updater.
    SystemsExtensions::ExecuteAllThatShould(&_initSystems, Entity());
}

void SystemUpdater::Update() {
    SystemsExtensions::ExecuteAllThatShould(&_updateSystems, Entity(), Engine::Time::DeltaTime());
}

void SystemUpdater::FixedUpdate() {
    SystemsExtensions::ExecuteAllThatShould(&_fixedUpdateSystems, Entity(), Engine::Time::FixedDeltaTime());
}

void SystemUpdater::LateUpdate() {
    SystemsExtensions::ExecuteAllThatShould(&_lateUpdateSystems, Entity(), Engine::Time::DeltaTime());
}

} // namespace Corvane::Entities
