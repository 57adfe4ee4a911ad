// The shake profile asset.
#include "feedback/shake_profile.h"

namespace Core::Feedback {

// Registers the four authored values of a shake. CameraShaker reads the delay when the shake is
// requested and the other three when that delay has passed, so a change made in between affects
// only those three.
const Reflect::Registrar ShakeProfile::_registration = Reflect::Class<ShakeProfile>("Core::Feedback::ShakeProfile")
                                                           .Base<Engine::DataAsset>()
                                                           .Field("frequency", &ShakeProfile::frequency)
                                                           .Field("intensity", &ShakeProfile::intensity)
                                                           .Field("time", &ShakeProfile::time)
                                                           .Field("delay", &ShakeProfile::delay);

} // namespace Core::Feedback
