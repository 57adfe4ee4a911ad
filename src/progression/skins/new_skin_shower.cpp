// The new-skin picture.
#include "progression/skins/new_skin_shower.h"

#include "progression/flow/spin.h"

namespace Core::Skins {

// Shows the given sprite as the icon and restarts the background's endless rotation, keeping the
// tween handle so the next call can stop it.
const Reflect::Registrar NewSkinShower::_registration =
    Reflect::Class<NewSkinShower>("Core::Skins::NewSkinShower")
        .Base<Engine::Behaviour>()
        .Field("_icon", &NewSkinShower::_icon)
        .Field("_animatedBackground", &NewSkinShower::_animatedBackground)
        .Field("_fullCircleTimeToAnimate", &NewSkinShower::_fullCircleTimeToAnimate);

void NewSkinShower::Initialize(Engine::Sprite* skinSprite) {
    if (_icon)
        _icon->SetSprite(skinSprite);
    if (!_animatedBackground)
        return;
    // The earlier spin is stopped first; otherwise a second call would leave two tweens turning
    // the same transform.
    _spin.Kill();
    _spin = SpinForever(_animatedBackground->GetTransform(), _fullCircleTimeToAnimate);
}

} // namespace Core::Skins
