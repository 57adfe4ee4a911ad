// The "level_finish" flag of the current attempt.
#include "battle/finish_sent.h"

namespace Core::Battle {

const Reflect::Registrar FinishSent::_registration =
    Reflect::Class<FinishSent>("Core::Battle::FinishSent").Base<Engine::Behaviour>().Field("Sent", &FinishSent::Sent);

} // namespace Core::Battle
