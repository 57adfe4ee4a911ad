// Where the coin balance is kept.
#pragma once

#include "platform/reflect/registration.h"

namespace Core::Coins {

class ICoinManagerSaver {
public:
    virtual ~ICoinManagerSaver() = default;
    virtual int GetCoins() const = 0;
    virtual void SetCoins(int coins) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Coins
