// The icons of the level's starting elements on the start screen.
#pragma once

#include "screens/level_info/context_level_default_elements_shower.h"

namespace Core::UI::LevelStart {

class LevelDefaultElementsShower final : public ContextLevelDefaultElementsShower {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::UI::LevelStart
