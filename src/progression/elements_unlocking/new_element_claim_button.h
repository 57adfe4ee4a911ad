// The new-element screen's claim button.
#pragma once

#include "context_buttons/context_button.h"

namespace Core::ElementsUnlocking {

class NewElementClaimButton final : public UI::ContextButton {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::ElementsUnlocking
