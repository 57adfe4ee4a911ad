// Haptics on the desktop: each request rumbles the first connected game controller, and does nothing without one.
#pragma once

#include "platform/haptics/haptic_player.h"

typedef struct _SDL_GameController SDL_GameController;

namespace Desktop {

class ControllerRumble final : public Haptics::HapticOutput {
public:
    ControllerRumble();
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void Play(Haptics::HapticTypes type, const Haptics::HapticOptions& options) override;

    /// The motors' strengths (0..1, the low and the high frequency one) and the milliseconds of a type.
    struct Pattern {
        float low, high;
        int milliseconds;
    };
    static Pattern PatternOf(Haptics::HapticTypes type);

private:
    /// The connected controller, opened when first needed and again after it was unplugged; null without one.
    SDL_GameController* Controller();

    bool _initialised = false;
    SDL_GameController* _controller = nullptr;
};

} // namespace Desktop
