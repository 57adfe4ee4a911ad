// The element being unlocked.
#include "progression/elements_unlocking/element_progress.h"

#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core::ElementsUnlocking {

const Reflect::Registrar ElementProgress::_registration =
    Reflect::Class<ElementProgress>("Core::ElementsUnlocking::ElementProgress")
        .Base<Engine::Behaviour>()
        .Field("_unlockingElementIcon", &ElementProgress::_unlockingElementIcon)
        .Field("_newElementFX", &ElementProgress::_newElementFX);

void ElementProgress::Initialize(Engine::Sprite* elementIcon) {
    if (_unlockingElementIcon)
        _unlockingElementIcon->SetSprite(elementIcon);
}

void ElementProgress::Activate() {
    GetSceneObject()->SetActive(true);
}

void ElementProgress::Deactivate() {
    GetSceneObject()->SetActive(false);
}

void ElementProgress::ShowUnlockedElement(Engine::Sprite* elementIcon) {
    if (_newElementFX)
        _newElementFX->SetActive(true);
    if (!_unlockingElementIcon)
        return;
    _unlockingElementIcon->SetSprite(elementIcon);
    Engine::Transform* icon = _unlockingElementIcon->GetTransform();
    icon->SetLocalScale({1, 1, 1});
    _punch.Kill();
    _punch = Tween::Tweens::PunchScale(icon, {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1.0f)
                 .SetEase(Tween::Ease::InOutElastic)
                 .OnComplete([icon] {
                     icon->SetLocalScale({1, 1, 1});
                 });
}

void ElementProgress::OnDestroy() {
    _punch.Kill();
}

} // namespace Core::ElementsUnlocking
