// The level complete screen's way to the next element: the element's picture, its bar, and the celebration once
// it is unlocked.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "platform/tween/handle.h"
#include "progression/elements/i_element_unlocking_progress.h"
#include "progression/elements_unlocking/element_progress_bar.h"
#include "progression/elements_unlocking/new_element_disposer.h"

namespace Core::ElementsUnlocking {

/// The disposer and the bar sit on the same object; the bar's events are passed on as the progress's.
class ElementProgress final : public Engine::Behaviour, public Progression::IElementUnlockingProgress {
public:
    void Initialize(Engine::Sprite* elementIcon);
    void Activate();
    void Deactivate();
    /// Shows the effect and the element's own picture with a punch of its scale.
    void ShowUnlockedElement(Engine::Sprite* elementIcon);
    void Awake() override;
    void OnDestroy() override;

    bool HasElementToUnlock(int levelNumber) const override;
    /// The next element's shadow and the bar filled to the way made by winning `levelNumber`.
    void ShowProgress(int levelNumber) override;
    void ShowUnlockedElement() override;
    void Hide() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _unlockingElementIcon;
    Engine::Ref<Engine::SceneObject> _newElementFX;
    void Bind();

    Tween::Handle _punch;
    bool _bound = false;
    Engine::Ref<NewElementDisposer> _disposer;
    Engine::Ref<ElementProgressBar> _bar;
    Engine::Ref<BasicElement> _element;
};

} // namespace Core::ElementsUnlocking
