// One flying coin: when it is destroyed it writes the balance it carries into the balance display.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/text.h"

namespace Core::Coins {

class Coin final : public Engine::Behaviour {
public:
    bool changeValue = true;
    int Value = 0;
    /// The balance display; a coin spawned by the overlay gets the overlay's when its template sets none.
    Engine::Ref<Engine::Text> GlobalText;

    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Coins
