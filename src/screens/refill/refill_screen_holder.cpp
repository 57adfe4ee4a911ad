// The refill screen holder.
#include "screens/refill/refill_screen_holder.h"

// Passes the battle's request to the referenced refill screen, which activates its own object;
// without a live reference the request is dropped.
const Reflect::Registrar RefillScreenHolder::_registration =
    Reflect::Class<RefillScreenHolder>("RefillScreenHolder")
        .Base<Engine::Behaviour>()
        .Method("OpenWindow", &RefillScreenHolder::OpenWindow)
        .Field("_refillHpScreen", &RefillScreenHolder::_refillHpScreen);

void RefillScreenHolder::OpenWindow() {
    if (RefillHPScreen* screen = _refillHpScreen.Get())
        screen->OpenWindow();
}
