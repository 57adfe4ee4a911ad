// Controller rumble.
#include "desktop/controller_rumble.h"

#include <SDL2/SDL.h>

namespace Desktop {

// Turns haptic requests into game controller rumble through SDL. Play looks the request up in a
// fixed table of strengths and durations, asks Controller for an attached controller and starts
// the rumble on it. The constructor starts SDL's controller subsystem and _initialised records
// whether that worked, so that the destructor closes the controller first and then gives back only
// what was taken.
ControllerRumble::ControllerRumble() {
    _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

ControllerRumble::~ControllerRumble() {
    if (_controller)
        SDL_GameControllerClose(_controller);
    if (_initialised)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

ControllerRumble::Pattern ControllerRumble::PatternOf(Haptics::HapticTypes type) {
    using Haptics::HapticTypes;
    switch (type) {
    case HapticTypes::Selection:
        return {0.0f, 0.3f, 30};
    case HapticTypes::Success:
        return {0.3f, 0.6f, 120};
    case HapticTypes::Warning:
        return {0.5f, 0.5f, 160};
    case HapticTypes::Failure:
        return {0.8f, 0.6f, 250};
    case HapticTypes::LightImpact:
        return {0.2f, 0.4f, 40};
    case HapticTypes::MediumImpact:
        return {0.45f, 0.6f, 60};
    case HapticTypes::HeavyImpact:
        return {0.8f, 0.8f, 90};
    case HapticTypes::RigidImpact:
        return {0.3f, 1.0f, 35};
    case HapticTypes::SoftImpact:
        return {0.5f, 0.2f, 80};
    case HapticTypes::None:
        break;
    }
    // A duration of zero makes Play return before it looks for a controller.
    return {0.0f, 0.0f, 0};
}

SDL_GameController* ControllerRumble::Controller() {
    // The kept handle is checked on each call, so an unplugged controller is closed below and the
    // search can open another.
    if (_controller && SDL_GameControllerGetAttached(_controller))
        return _controller;
    if (_controller) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    if (!_initialised)
        return nullptr;
    // A device that fails to open leaves _controller null and the loop tries the next one.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (_controller = SDL_GameControllerOpen(i)))
            break;
    return _controller;
}

void ControllerRumble::Play(Haptics::HapticTypes type, const Haptics::HapticOptions&) {
    const Pattern p = PatternOf(type);
    if (p.milliseconds <= 0)
        return;
    // Strengths are scaled to SDL's 16-bit range: 0.5 becomes 0.5 * 65535 = 32767 after
    // truncation.
    if (SDL_GameController* controller = Controller())
        SDL_GameControllerRumble(controller, static_cast<Uint16>(p.low * 0xFFFF), static_cast<Uint16>(p.high * 0xFFFF),
                                 static_cast<Uint32>(p.milliseconds));
}

} // namespace Desktop
