// The raycast blocker: creation under a screen, its stretched transparent image, and its switch.
#include "screen_framework/screens/raycasts/raycast_blocker.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ui/rect_transform.h"

namespace Corvane::UI::Screens::Raycasts {

// Blocks the pointer with an invisible image by switching whether that image is a raycast target.
// Creation builds an object with both components and puts it under the given transform; waking
// finds or adds the image, clears its color and stretches the rect. The switch works through the
// image reference stored on waking, so without a live image GetActive reads false and SetActive
// does nothing.
const Reflect::Registrar RaycastBlocker::_registration =
    Reflect::Class<RaycastBlocker>("Corvane::UI::Screens::Raycasts::RaycastBlocker")
        .Base<Engine::Behaviour>()
        .Base<IRaycastBlocker>();

namespace {
const Reflect::Registrar interfaceRegistration =
    Reflect::Class<IRaycastBlocker>("Corvane::UI::Screens::Raycasts::IRaycastBlocker");
} // namespace

RaycastBlocker* RaycastBlocker::CreateAt(Engine::Transform* root) {
    Engine::SceneObject* obj = Engine::SceneObject::CreateWith<Engine::RectTransform>("Raycast Blocker");
    // Added before the blocker, so that the blocker finds this image on waking and does not add
    // its own.
    obj->AddComponent<Engine::Image>();
    auto* blocker = obj->AddComponent<RaycastBlocker>();
    obj->GetTransform()->SetParent(root, false);
    return blocker;
}

bool RaycastBlocker::GetActive() const {
    const Engine::Image* image = _image.Get();
    return image && image->GetRaycastTarget();
}

void RaycastBlocker::SetActive(bool active) {
    if (Engine::Image* image = _image.Get())
        image->SetRaycastTarget(active);
}

void RaycastBlocker::Awake() {
    Engine::Image* image = GetComponent<Engine::Image>();
    if (!image)
        image = GetSceneObject()->AddComponent<Engine::Image>();
    _image.Reset(image);
    // Alpha 0 makes the image invisible; taking hits is a separate flag, set by SetActive.
    image->SetColor(Engine::Color(0, 0, 0, 0));
    GetTransform()->SetAsLastSibling();
    // Anchors at opposite corners with a zero size delta make the rect follow its parent's size.
    // Another kind of transform is left unchanged.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform())) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
}

} // namespace Corvane::UI::Screens::Raycasts
