// The level number widget.
#include "screens/level_info/context_level_number_shower.h"

#include "platform/text/format.h"

namespace Core::UI {

// Writes a level number into a text component using LevelFormat; without a text component,
// Initialize does nothing.
const Reflect::Registrar ContextLevelNumberShower::_registration =
    Reflect::Class<ContextLevelNumberShower>("Core::UI::ContextLevelNumberShower")
        .Base<Engine::Behaviour>()
        .Field("_numberShower", &ContextLevelNumberShower::_numberShower);

void ContextLevelNumberShower::Initialize(int levelNumber) {
    // The number fills the {0} placeholder, so level 7 reads "关卡 7".
    if (_numberShower)
        _numberShower->SetText(Text::Format(LevelFormat, levelNumber));
}

} // namespace Core::UI
