// UI masks.
#include "platform/engine/ui/mask.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/graphic.h"

namespace Engine {

// Answers whether a screen point gets past the masks on an object's ancestors, looking up each
// mask's graphic and state afresh on every call, so nothing here is cached.
const Reflect::Registrar Mask::_registration =
    Reflect::Class<Mask>("Engine::Mask").Base<UIBehaviour>().Field("_showMaskGraphic", &Mask::_showMaskGraphic);

Graphic* Mask::GetGraphic() const {
    return GetSceneObject()->GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    const Graphic* graphic = GetGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled();
}

bool Mask::InsideMasksAbove(const SceneObject* object, Vector2 screenPoint) {
    for (const Transform* t = object->GetTransform()->Parent(); t; t = t->Parent())
        if (const Mask* mask = t->GetSceneObject()->GetComponent<Mask>(); mask && mask->MaskEnabled())
            if (!mask->GetGraphic()->Contains(screenPoint))
                return false;
    return true;
}

} // namespace Engine
