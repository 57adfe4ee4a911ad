// The ink splash over the screen when the creature runs through an ink blot: the blots fade in, stay a while and
// fade out.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/ui/image.h"

namespace Core::UI {

class InkScreen final : public Engine::Behaviour {
public:
    /// A routine for whoever met the ink to run (the player's collider): the fades run on the images while it waits
    /// `_duration` seconds of game time from the start of the fade-in. A splash that comes while one shows takes
    /// over: the earlier routine ends without fading the new splash out.
    Engine::Routine Show();

    /// Shows in progress, for tests and reports.
    bool IsShowing() const { return _showing; }

private:
    static const Reflect::Registrar _registration;

    void FadeAll(float alpha, float duration);

    std::vector<Engine::Ref<Engine::Image>> _inkImages;
    /// Seconds.
    float _timeAppearance = 0.2f;
    float _timeDeparture = 0.6f;
    float _duration = 1.5f;
    float _fullFade = 1.0f;
    /// Counts the splashes, so that a routine knows whether a later one took over.
    std::uint32_t _splashes = 0;
    bool _showing = false;
};

} // namespace Core::UI
