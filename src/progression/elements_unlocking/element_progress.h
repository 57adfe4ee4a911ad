// The level complete screen's picture of the element being unlocked, and its celebration once unlocked.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "platform/tween/handle.h"

namespace Core::ElementsUnlocking {

class ElementProgress final : public Engine::Behaviour {
public:
    void Initialize(Engine::Sprite* elementIcon);
    void Activate();
    void Deactivate();
    /// Shows the effect and the element's own picture with a punch of its scale.
    void ShowUnlockedElement(Engine::Sprite* elementIcon);
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _unlockingElementIcon;
    Engine::Ref<Engine::SceneObject> _newElementFX;
    Tween::Handle _punch;
};

} // namespace Core::ElementsUnlocking
