// The new-element screen.
#include "progression/elements_unlocking/new_element_screen.h"

#include "platform/engine/core/scene_object.h"

namespace Core::ElementsUnlocking {

// Presents a new element and holds the caller's callback until the claim button is clicked.
// Construct supplies the picture and the button; Open then fills the picture, stores the callback
// and arms the button, and OnElementClaim closes the screen before it runs the callback.
const Reflect::Registrar NewElementScreen::_registration =
    Reflect::Class<NewElementScreen>("Core::ElementsUnlocking::NewElementScreen")
        .Base<Engine::Behaviour>()
        .Method("Construct", &NewElementScreen::Construct);

void NewElementScreen::Construct(NewElementShower* elementShower, NewElementClaimButton* newElementClaimButton) {
    _elementShower = elementShower;
    _newElementClaimButton = newElementClaimButton;
}

void NewElementScreen::Awake() {
    GetSceneObject()->SetActive(false);
}

void NewElementScreen::Open(BasicElement* element, std::function<void()> onElementClaimed) {
    // Without a picture or an element the screen still opens, with the picture left as it was.
    if (_elementShower && element)
        _elementShower->Initialize(element->GetSprite(), element->Name());
    _onElementClaimed = std::move(onElementClaimed);
    if (_newElementClaimButton) {
        // Unsubscribing first keeps one subscription when Open is called again before a claim.
        _newElementClaimButton->OnClicked.Unsubscribe(this, &NewElementScreen::OnElementClaim);
        _newElementClaimButton->OnClicked.Subscribe(this, &NewElementScreen::OnElementClaim);
        _newElementClaimButton->Hide();
        _newElementClaimButton->AnimateShowing();
    }
    GetSceneObject()->SetActive(true);
}

void NewElementScreen::OnElementClaim() {
    GetSceneObject()->SetActive(false);
    if (_onElementClaimed)
        _onElementClaimed();
    if (_newElementClaimButton)
        _newElementClaimButton->OnClicked.Unsubscribe(this, &NewElementScreen::OnElementClaim);
}

} // namespace Core::ElementsUnlocking
