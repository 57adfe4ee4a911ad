// Base of the built-in UI components: an enabled flag that drives the engine's enable and disable calls.
#pragma once

#include "platform/engine/core/component.h"

namespace Engine {

class UIBehaviour : public Component {
public:
    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and woken.
    bool IsActiveAndEnabled() const { return IsEnabledInHierarchy(); }

protected:
    UIBehaviour() = default;
    bool EngineEnabled() const override { return _enabled; }

private:
    static const Reflect::Registrar _registration;

    bool _enabled = true;
};

} // namespace Engine
