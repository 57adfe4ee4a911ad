// The next-skin picture.
#include "progression/skins/skin_progress.h"

#include "platform/engine/core/scene_object.h"

namespace Core::Skins {

// Puts a sprite into an image and switches its own scene object on or off; the two are
// independent, so the sprite can be set before or after showing.
const Reflect::Registrar SkinProgress::_registration =
    Reflect::Class<SkinProgress>("Core::Skins::SkinProgress")
        .Base<Engine::Behaviour>()
        .Field("_unlockingElementIcon", &SkinProgress::_unlockingElementIcon);

void SkinProgress::Initialize(Engine::Sprite* elementIcon) {
    if (_unlockingElementIcon)
        _unlockingElementIcon->SetSprite(elementIcon);
}

void SkinProgress::Activate() {
    GetSceneObject()->SetActive(true);
}

void SkinProgress::Deactivate() {
    GetSceneObject()->SetActive(false);
}

} // namespace Core::Skins
