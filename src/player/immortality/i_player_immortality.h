// The creature's second of invulnerability after a continue, as the lose screen starts it and hears it end.
#pragma once

#include "platform/engine/core/event.h"

namespace Core::Player {

/// Implemented by the creature's contact hub; the lose screen finds it in the scene.
class IPlayerImmortality {
public:
    /// Raised when the invulnerability is over; the lose screen counts its showings again from then.
    Engine::Event<> ImmortalityEnded;

    virtual ~IPlayerImmortality() = default;
    /// Contacts that begin in the next second are ignored for good.
    virtual void StartBecomeImmortalRoutine() = 0;
    /// Within that second: nothing may kill the creature, even what reaches it other than by a contact.
    virtual bool IsImmortal() const = 0;
};

} // namespace Core::Player
