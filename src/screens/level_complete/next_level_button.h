// The button that leaves an ended level: next level on the complete screen, restart and next level on the lose screen.
#pragma once

#include "context_buttons/context_button.h"

namespace Core::UI::LevelComplete {

class NextLevelButton final : public ContextButton {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::UI::LevelComplete
