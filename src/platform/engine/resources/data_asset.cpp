// Data assets.
#include "platform/engine/resources/data_asset.h"

namespace Engine {

const Reflect::Registrar DataAsset::_registration = Reflect::Class<DataAsset>("Engine::DataAsset").Base<Object>();

} // namespace Engine
