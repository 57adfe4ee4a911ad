// What pays a level's coins: the reward of the level being played, loops included.
#pragma once

#include "platform/reflect/registration.h"

namespace Core::Coins {

class ILevelRewardSource {
public:
    virtual ~ILevelRewardSource() = default;
    /// Coins for the current level; constant while a level is played, until the sequence advances.
    virtual int CurrentReward() const = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Coins
