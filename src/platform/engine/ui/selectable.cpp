// Interactive widgets' shared state.
#include "platform/engine/ui/selectable.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace Engine {
namespace {

// Keeps one shared list of the enabled selectables and tints each one's target graphic by whether
// it may be used. Enabling adds an entry and applies the tint; disabling takes the entry out.
// `All` hands out the live list, not a copy, so enabling or disabling a widget while walking it
// can invalidate the iterators.
std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

const int resetHook = Runtime::AddResetHook([] { Enabled().clear(); });

} // namespace

const Reflect::Registrar Selectable::_registration = Reflect::Class<Selectable>("Engine::Selectable")
                                                         .Base<UIBehaviour>()
                                                         .Field("_interactable", &Selectable::_interactable)
                                                         .Field("_targetGraphic", &Selectable::_targetGraphic)
                                                         .Field("_normalColor", &Selectable::_normalColor)
                                                         .Field("_disabledColor", &Selectable::_disabledColor);

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetSceneObject());
}

Graphic* Selectable::GetTargetGraphic() const {
    // An explicitly set graphic wins; the lookup on the same object is repeated on each call and
    // its result is not stored.
    if (Graphic* g = _targetGraphic.Get())
        return g;
    return GetSceneObject() ? GetComponent<Graphic>() : nullptr;
}

void Selectable::RefreshTint() const {
    // Unlike `IsInteractable`, this leaves out the active and enabled state, so being disabled
    // does not by itself select the disabled colour.
    if (Graphic* g = GetTargetGraphic())
        g->SetTint(_interactable && CanvasGroup::InteractableAt(GetSceneObject()) ? _normalColor : _disabledColor);
}

const std::vector<Selectable*>& Selectable::All() {
    return Enabled();
}

void Selectable::EngineEnable() {
    (void)resetHook;
    Enabled().push_back(this);
    RefreshTint();
}

void Selectable::EngineDisable() {
    // Does nothing when the entry is already gone, as after the reset hook has emptied the list.
    std::erase(Enabled(), this);
}

} // namespace Engine
