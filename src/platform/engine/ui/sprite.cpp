// Sprite assets.
#include "platform/engine/ui/sprite.h"

namespace Engine {

const Reflect::Registrar Sprite::_registration = Reflect::Class<Sprite>("Engine::Sprite")
                                                     .Base<Object>()
                                                     .Field("_texture", &Sprite::_texture)
                                                     .Field("_rect", &Sprite::_rect);

} // namespace Engine
