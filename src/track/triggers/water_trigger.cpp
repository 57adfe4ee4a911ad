// The water marker.
#include "track/triggers/water_trigger.h"

namespace Core::TrackObjects {

const Reflect::Registrar WaterTrigger::_registration =
    Reflect::Class<WaterTrigger>("Core::TrackObjects::WaterTrigger").Base<Engine::Behaviour>();

} // namespace Core::TrackObjects
