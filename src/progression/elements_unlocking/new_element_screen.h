// A screen that presents a newly unlocked element until the player claims it.
#pragma once

#include <functional>

#include "elements/basic_element.h"
#include "platform/engine/core/behaviour.h"
#include "progression/elements_unlocking/new_element_claim_button.h"
#include "progression/elements_unlocking/new_element_shower.h"

namespace Core::ElementsUnlocking {

using Player::Evolution::BasicElement;

class NewElementScreen final : public Engine::Behaviour {
public:
    void Construct(NewElementShower* elementShower, NewElementClaimButton* newElementClaimButton);

    /// Hides the screen.
    void Awake() override;
    void Open(BasicElement* element, std::function<void()> onElementClaimed);
    void OnElementClaim();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<NewElementShower> _elementShower;
    Engine::Ref<NewElementClaimButton> _newElementClaimButton;
    std::function<void()> _onElementClaimed;
};

} // namespace Core::ElementsUnlocking
