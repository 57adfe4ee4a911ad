// An upgradable characteristic: its shown level, the price of the next level and the upgrade itself.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/reflect/registration.h"

namespace Core::Upgrades {

class IModification {
public:
    virtual ~IModification() = default;
    /// 1-based, as shown to the player.
    virtual int Level() const = 0;
    virtual int Cost() const = 0;
    /// Raises the level by one without taking coins or checking the maximum; false once at the maximum.
    virtual bool Upgrade() = 0;
    virtual bool IsLevelMax() const = 0;
    /// Raised after every upgrade.
    virtual Engine::Event<>& Upgraded() = 0;
    virtual bool IsNextLevelMax() const = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
