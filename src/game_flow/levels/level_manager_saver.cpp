// The level manager save component.
#include "game_flow/levels/level_manager_saver.h"

#include "platform/engine/settings/settings.h"

namespace Core::Saves {

namespace {
// Stores a level number and a progress value in the settings under two separate keys. Nothing is
// cached in the component, so each getter reads the store again and sees what was last set there.
// The component is also registered under its interface, so reflection knows it by both types.
[[maybe_unused]] const Reflect::Registrar interfaceRegistration =
    Reflect::Class<ILevelManagerSaver>("Core::Saves::ILevelManagerSaver");
// Both ranges include 0, which the getters return for a key not yet written.
const Engine::Settings::Range levelRange{LevelManagerSaver::LevelKey, 0, 1000000};
const Engine::Settings::Range progressRange{LevelManagerSaver::ProgressKey, 0, 1};
} // namespace

const Reflect::Registrar LevelManagerSaver::_registration =
    Reflect::Class<LevelManagerSaver>("Core::Saves::LevelManagerSaver")
        .Base<Engine::Behaviour>()
        .Base<ILevelManagerSaver>();

int LevelManagerSaver::Level() const {
    return Engine::Settings::GetInt(LevelKey, 0);
}

void LevelManagerSaver::SetLevel(int value) {
    Engine::Settings::SetInt(LevelKey, value);
    Engine::Settings::Save();
}

float LevelManagerSaver::Progress() const {
    return Engine::Settings::GetFloat(ProgressKey, 0.0f);
}

void LevelManagerSaver::SetProgress(float value) {
    Engine::Settings::SetFloat(ProgressKey, value);
    Engine::Settings::Save();
}

} // namespace Core::Saves
