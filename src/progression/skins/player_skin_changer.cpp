// The creature's skin model.
#include "progression/skins/player_skin_changer.h"

#include <vector>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::Skins {

// Keeps the model under this object in step with the worn skin index. OnEnable finds the skins
// screen and subscribes Change to its event, while Start makes the first replacement. Change takes
// no argument and reads the index from the skins model, so the index must be stored before the
// event is raised.
const Reflect::Registrar PlayerSkinChanger::_registration =
    Reflect::Class<PlayerSkinChanger>("Core::Skins::PlayerSkinChanger")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerSkinChanger::Construct)
        .Method("Change", &PlayerSkinChanger::Change)
        .Field("_currentSkin", &PlayerSkinChanger::_currentSkin);

void PlayerSkinChanger::Construct(SkinsScreenModel* skinsScreenModel) {
    _skinsScreenModel = skinsScreenModel;
}

void PlayerSkinChanger::Start() {
    Change();
}

void PlayerSkinChanger::OnEnable() {
    // The search runs only while no view is held; if it finds none, the next enable tries again.
    if (!_skinsScreenView) {
        std::vector<Engine::SceneObject*> roots;
        Engine::SceneManager::Roots(roots);
        for (Engine::SceneObject* root : roots)
            if (auto* view = root->GetComponentInChildren<SkinsScreenView>(true)) {
                _skinsScreenView = view;
                break;
            }
    }
    if (_skinsScreenView && !_subscribed) {
        _skinsScreenView->OnSkinChanged.Subscribe(this, &PlayerSkinChanger::Change);
        _subscribed = true;
    }
}

void PlayerSkinChanger::OnDisable() {
    if (_skinsScreenView && _subscribed)
        _skinsScreenView->OnSkinChanged.Unsubscribe(this, &PlayerSkinChanger::Change);
    // The flag is cleared even if the view is gone, so a later enable can subscribe to another
    // one.
    _subscribed = false;
}

void PlayerSkinChanger::Change() {
    if (!_skinsScreenModel || !_skinsScreenModel->GetSkinsUnlockingSequence())
        return;
    const SkinsUnlockingSequence* sequence = _skinsScreenModel->GetSkinsUnlockingSequence();
    const UnlockingSkin* skin = sequence->Find(_skinsScreenModel->TakenSkinIndex());
    // Skin 0 also stands in for an entry that exists but has no model to instantiate.
    if (!skin || !skin->Instance())
        skin = sequence->Find(0);
    // This check comes before the old model is removed, so when nothing can be instantiated the
    // current model stays.
    if (!skin || !skin->Instance())
        return;
    if (Engine::SceneObject* old = _currentSkin.Get()) {
        // Out of the hierarchy first, so that its disable calls cannot reach the new model.
        old->SetActive(false);
        old->GetTransform()->SetParent(nullptr, false);
        Engine::Object::DestroyImmediate(old);
    }
    Engine::SceneObject* copy = Engine::Instantiate(skin->Instance(), GetSceneObject());
    if (!copy)
        return;
    // Any offset authored in the template is dropped, placing the model at the parent's origin;
    // rotation and scale are not touched here.
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    _currentSkin = copy;
}

} // namespace Core::Skins
