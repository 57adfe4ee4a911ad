// The level number on the start screen.
#pragma once

#include "screens/level_info/context_level_number_shower.h"

namespace Core::UI::LevelStart {

class LevelNumberShower final : public ContextLevelNumberShower {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::UI::LevelStart
