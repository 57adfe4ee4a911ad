// The tutorial elements and the hint markers.
#include "tutorials/element_tutorial.h"

#include "platform/tween/tweens.h"
#include "tutorials/hint_element_collection.h"

// Pulses an object's scale while the component is enabled, and registers the two hint marker
// types, which hold no behaviour. OnEnable starts the tween and keeps its handle, which OnDisable
// uses to stop it.
const Reflect::Registrar HintElementCollection::_registration =
    Reflect::Class<HintElementCollection>("HintElementCollection").Base<Engine::Behaviour>();
const Reflect::Registrar HintElementCollectionArrow::_registration =
    Reflect::Class<HintElementCollectionArrow>("HintElementCollectionArrow").Base<Engine::Behaviour>();

const Reflect::Registrar ElementTutorial::_registration =
    Reflect::Class<ElementTutorial>("ElementTutorial")
        .Base<Engine::Behaviour>()
        .Field("_delayAnimation", &ElementTutorial::_delayAnimation)
        .Field("_durationAnimation", &ElementTutorial::_durationAnimation)
        .Field("_maxScale", &ElementTutorial::_maxScale)
        .Field("_startScale", &ElementTutorial::_startScale);

void ElementTutorial::OnEnable() {
    // The previous pulse may have been cut at any size, so each show starts again from
    // _startScale.
    GetTransform()->SetLocalScale(Engine::Vector3::One() * _startScale);
    // The -1 loops without end and Yoyo reverses each pass: with the defaults, 0.5 seconds up to
    // 1.4 and 0.5 seconds back to 1.
    _pulse = Tween::Tweens::Scale(GetTransform(), _maxScale, _durationAnimation)
                 .SetDelay(_delayAnimation)
                 .SetLoops(-1, Tween::LoopType::Yoyo);
}

void ElementTutorial::OnDisable() {
    // The endless loop has no completion of its own, so it must be stopped here.
    _pulse.Kill();
}
