// The UI sounds.
#include "feedback/audio_ui.h"

namespace Core::Feedback {

// Exposes both play methods by name and reuses AudioPickableElements::Sound for its fields, so a
// UI sound lacking its source or its clip stays silent, just as a pickup sound does.
const Reflect::Registrar AudioUI::_registration = Reflect::Class<AudioUI>("Core::Feedback::AudioUI")
                                                      .Base<Engine::Behaviour>()
                                                      .Field("_upgrade", &AudioUI::_upgrade)
                                                      .Field("_clickButton", &AudioUI::_clickButton)
                                                      .Method("PlayUpgradeSound", &AudioUI::PlayUpgradeSound)
                                                      .Method("PlayClickButtonSound", &AudioUI::PlayClickButtonSound);

} // namespace Core::Feedback
