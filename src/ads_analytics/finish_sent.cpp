// The "level_finish" flag of the current attempt.
#include "ads_analytics/finish_sent.h"

namespace SDK::Events {

const Reflect::Registrar FinishSent::_registration =
    Reflect::Class<FinishSent>("SDK::Events::FinishSent").Base<Engine::Behaviour>().Field("Sent", &FinishSent::Sent);

} // namespace SDK::Events
