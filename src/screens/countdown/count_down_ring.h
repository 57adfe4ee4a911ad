// The countdown ring of the second-chance offers: it empties in real time, so it runs while the game is paused.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/ui/image.h"

namespace Core::UI {

/// Takes `seconds` of unscaled time, one frame at a time, setting the ring's fill to the share left; returns once
/// the time is up. A destroyed ring is simply no longer filled.
Engine::Routine CountDownRing(Engine::Ref<Engine::Image> ring, float seconds);

} // namespace Core::UI
