// The new-element picture.
#include "progression/elements_unlocking/new_element_shower.h"

#include "progression/flow/spin.h"

namespace Core::ElementsUnlocking {

// Puts the element's name and sprite on the screen and keeps the background turning behind them;
// the name, icon and background are each skipped when missing.
const Reflect::Registrar NewElementShower::_registration =
    Reflect::Class<NewElementShower>("Core::ElementsUnlocking::NewElementShower")
        .Base<Engine::Behaviour>()
        .Field("_header", &NewElementShower::_header)
        .Field("_icon", &NewElementShower::_icon)
        .Field("_animatedBackground", &NewElementShower::_animatedBackground)
        .Field("_fullCircleTimeToAnimate", &NewElementShower::_fullCircleTimeToAnimate);

void NewElementShower::Initialize(Engine::Sprite* elementSprite, const std::string& name) {
    if (_header)
        _header->SetText(name);
    if (_icon)
        _icon->SetSprite(elementSprite);
    if (!_animatedBackground)
        return;
    // The spin never ends by itself, so a repeated Initialize must stop the earlier one before
    // starting another on the same transform.
    _spin.Kill();
    _spin = SpinForever(_animatedBackground->GetTransform(), _fullCircleTimeToAnimate);
}

} // namespace Core::ElementsUnlocking
