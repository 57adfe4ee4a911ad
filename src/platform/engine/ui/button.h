// A clickable button: click listeners from data files and from code, run while it is interactable.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/engine/resources/scene_event.h"
#include "platform/engine/ui/pointer_handlers.h"
#include "platform/engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Listeners added in code; they run after the scene-bound ones.
    Event<> onClick;

    /// Runs the click listeners when interactable (the event system calls it on a click).
    void Press();
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    static const Reflect::Registrar _registration;

    /// The scene-bound listeners authored in data files; `Press` runs them before `onClick`.
    SceneEvent _onClick;
};

} // namespace Engine
