// Object templates.
#include "platform/engine/resources/object_template.h"

namespace Engine {

const Reflect::Registrar ObjectTemplate::_registration =
    Reflect::Class<ObjectTemplate>("Engine::ObjectTemplate").Base<DataAsset>();

} // namespace Engine
