// The level start screen's hidden play button: the first touch on the drag area presses it.
#pragma once

#include "context_buttons/context_button.h"

namespace Core::UI::LevelStart {

class PlayButton final : public ContextButton {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::UI::LevelStart
