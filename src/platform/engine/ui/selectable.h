// Base of interactive widgets: an interactable flag, a target graphic and its tint for the disabled look.
#pragma once

#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {

class Selectable : public UIBehaviour {
public:
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag, the canvas groups above it, and being active and enabled.
    bool IsInteractable() const;

    /// The graphic tinted for the disabled look; the image on the same object when none is set.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic.Reset(graphic); }
    Color GetNormalColor() const { return _normalColor; }
    void SetNormalColor(Color color) { _normalColor = color; }
    Color GetDisabledColor() const { return _disabledColor; }
    void SetDisabledColor(Color color) { _disabledColor = color; }
    /// Puts the normal or disabled tint on the target graphic; the event system calls it every frame.
    void RefreshTint() const;

    /// Enabled selectables, in no particular order.
    static const std::vector<Selectable*>& All();

protected:
    Selectable() = default;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace Engine
