// The new-element picture.
#include "progression/elements_unlocking/new_element_shower.h"

#include "platform/tween/tweens.h"

namespace Core::ElementsUnlocking {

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
    _spin.Kill();
    _spin = Tween::Tweens::LocalRotate(_animatedBackground->GetTransform(), {0, 0, 360}, _fullCircleTimeToAnimate,
                                       Tween::RotateMode::FastBeyond360)
                .SetRelative()
                .SetLoops(-1, Tween::LoopType::Restart)
                .SetEase(Tween::Ease::Linear);
}

} // namespace Core::ElementsUnlocking
