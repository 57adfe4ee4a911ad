// The level number on the play screen.
#pragma once

#include "screens/level_info/context_level_number_shower.h"

namespace Core::UI::LevelPlay {

class LevelNumberShower final : public ContextLevelNumberShower {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::UI::LevelPlay
