// The element being unlocked.
#include "progression/elements_unlocking/element_progress.h"

#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core::ElementsUnlocking {

// Joins the disposer and the bar on the same object into one progress display. ShowProgress asks
// the disposer for the level's element, puts its shadow in the icon and hands the computed share
// to the bar, whose closing event is raised again as this component's own. ShowUnlockedElement
// then swaps the shadow for the sprite of the element that ShowProgress kept, so without an
// earlier ShowProgress it does nothing.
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
    // The punch swings around the scale it starts from, so whatever an interrupted punch left
    // behind is cleared first.
    icon->SetLocalScale({1, 1, 1});
    _punch.Kill();
    _punch = Tween::Tweens::PunchScale(icon, {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1.0f)
                 .SetEase(Tween::Ease::InOutElastic)
                 .OnComplete([icon] {
                     // Ends on exactly 1, whatever remainder the elastic ease leaves.
                     icon->SetLocalScale({1, 1, 1});
                 });
}

void ElementProgress::Awake() {
    Bind();
}

void ElementProgress::Bind() {
    // Also reached before the object was ever active: the level complete screen asks while it is hidden.
    if (_bound)
        return;
    // ShowProgress and Awake both come through here; binding twice would subscribe the handlers
    // twice and raise each event two times.
    _bound = true;
    _disposer = GetComponent<NewElementDisposer>();
    _bar = GetComponent<ElementProgressBar>();
    if (_bar) {
        _bar->OnNewElementUnlocked.Subscribe(
            Engine::Event<>::Handler::Owned(this, [this] { OnNewElementUnlocked.Invoke(); }));
        _bar->OnNewElementLocked.Subscribe(
            Engine::Event<>::Handler::Owned(this, [this] { OnNewElementLocked.Invoke(); }));
    }
}

void ElementProgress::OnDestroy() {
    // The punch's completion callback holds a plain pointer to the icon's transform, so the tween
    // must not outlive this component.
    _punch.Kill();
}

bool ElementProgress::HasElementToUnlock(int levelNumber) const {
    // The disposer remembers the levels of the element it hands out; asking again for the same level is harmless.
    auto* disposer = GetComponent<NewElementDisposer>();
    return disposer && disposer->GetElement(levelNumber) != nullptr;
}

void ElementProgress::ShowProgress(int levelNumber) {
    Bind();
    if (!_disposer)
        return;
    // Kept for the later ShowUnlockedElement. When it is null the bar is never started, so neither
    // event follows.
    _element = _disposer->GetElement(levelNumber);
    if (!_element)
        return;
    Initialize(_element->Shadow());
    Activate();
    if (_bar)
        _bar->FillElementProgress(_disposer->CalculateElementProgress(levelNumber));
}

void ElementProgress::ShowUnlockedElement() {
    if (_element)
        ShowUnlockedElement(_element->GetSprite());
}

void ElementProgress::Hide() {
    Deactivate();
}

} // namespace Core::ElementsUnlocking
