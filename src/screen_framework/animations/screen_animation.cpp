// The registrations of the screen animation bases, one per pair of authored and animated types.
#include "screen_framework/animations/screen_animation.h"

namespace Corvane::UI::Animations {

// Defines the static registrar of the screen animation template for each pair of types in use. The
// template header only declares that member, so a new pair needs its own line below. The last
// argument completes the registered name: "float, float" gives
// "Corvane::UI::Animations::ScreenAnimation<float, float>". The fields are registered here for the
// base, so derived animations name only their own.
#define EVORUN_SCREEN_ANIMATION(Inspector, Value, Name)                                                                \
    template <>                                                                                                        \
    const Reflect::Registrar ScreenAnimation<Inspector, Value>::_registration =                                        \
        Reflect::Class<ScreenAnimation<Inspector, Value>>("Corvane::UI::Animations::ScreenAnimation<" Name ">")        \
            .Base<Engine::Behaviour>()                                                                                 \
            .Base<Screens::IScreenListener>()                                                                          \
            .Field("_openData", &ScreenAnimation<Inspector, Value>::_openData)                                         \
            .Field("_openToInitialState", &ScreenAnimation<Inspector, Value>::_openToInitialState)                     \
            .Field("_openState", &ScreenAnimation<Inspector, Value>::_openState)                                       \
            .Field("_closeData", &ScreenAnimation<Inspector, Value>::_closeData)                                       \
            .Field("_closedState", &ScreenAnimation<Inspector, Value>::_closedState);

// The third pair differs in its two types because rotations are authored as three angles but
// animated as quaternions.
EVORUN_SCREEN_ANIMATION(float, float, "float, float")
EVORUN_SCREEN_ANIMATION(Engine::Vector3, Engine::Vector3, "Engine::Vector3, Engine::Vector3")
EVORUN_SCREEN_ANIMATION(Engine::Vector3, Engine::Quaternion, "Engine::Vector3, Engine::Quaternion")
#undef EVORUN_SCREEN_ANIMATION

} // namespace Corvane::UI::Animations
