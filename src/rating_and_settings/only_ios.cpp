// The platform marker.
#include "rating_and_settings/only_ios.h"

#include "platform/engine/core/scene_object.h"

// Destroys the whole scene object on waking, not just this component, whatever the platform.
const Reflect::Registrar OnlyIos::_registration = Reflect::Class<OnlyIos>("OnlyIos").Base<Engine::Behaviour>();

void OnlyIos::Awake() {
    Engine::Object::Destroy(GetSceneObject());
}
