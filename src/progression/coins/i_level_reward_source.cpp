// The level reward interface.
#include "progression/coins/i_level_reward_source.h"

namespace Core::Coins {

const Reflect::Registrar ILevelRewardSource::_registration =
    Reflect::Class<ILevelRewardSource>("Core::Coins::ILevelRewardSource");

} // namespace Core::Coins
