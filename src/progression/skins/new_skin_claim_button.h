// The new-skin screen's claim button: its click is paid for with a rewarded ad on the same object.
#pragma once

#include "context_buttons/context_button.h"

namespace Core::Skins {

class NewSkinClaimButton final : public UI::ContextButton {
public:
    bool ClaimsThroughAd() const override { return true; }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Skins
