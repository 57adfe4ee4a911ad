// A transparent image stretched over a screen that takes the pointer while the screen closes.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/image.h"
#include "screen_framework/screens/raycasts/i_raycast_blocker.h"

namespace Engine {
class Transform;
}

namespace Corvane::UI::Screens::Raycasts {

/// Requires an image on its object (one is added on wake-up when missing).
class RaycastBlocker final : public Engine::Behaviour, public IRaycastBlocker {
public:
    /// A new child of `root` named "Raycast Blocker" carrying a blocker and its image.
    static RaycastBlocker* CreateAt(Engine::Transform* root);

    /// Whether the image takes pointer hits.
    bool GetActive() const override;
    void SetActive(bool active) override;

    void Awake() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _image;
};

} // namespace Corvane::UI::Screens::Raycasts
