// The worn head item.
#include "player/animation/heads_controller.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "progress_store/data.h"

namespace Core::Player::Animation {

// Shows one head by switching the controller's children on and off. Start runs CheckData, which
// looks up the active item and passes its index to PutOnHead. The order of the children must match
// the order of the head items, as one index serves for both.
const Reflect::Registrar HeadsController::_registration =
    Reflect::Class<HeadsController>("Core::Player::Animation::HeadsController").Base<Engine::Behaviour>();

void HeadsController::Start() {
    CheckData();
}

void HeadsController::CheckData() {
    int index = 0;
    for (int i = 0; i < Zeph::Data::Data::HEADS_COUNT; ++i)
        if (Zeph::Data::Data::GetItemState(Zeph::Data::ItemClass::Heads, i) == Zeph::Data::ItemState::Active) {
            index = i;
            break;
        }
    PutOnHead(index);
}

void HeadsController::PutOnHead(int index) {
    Engine::Transform* transform = GetTransform();
    // Hiding comes before the index checks, so a bad index also takes off the head worn until now.
    for (Engine::Transform* child : transform->Children())
        child->GetSceneObject()->SetActive(false);
    if (index < 0) {
        Engine::Debug::LogError("Index must be more than -1", this);
        return;
    }
    // With 3 children, 0 to 2 are accepted and 3 is logged.
    if (index < transform->ChildCount())
        transform->GetChild(index)->GetSceneObject()->SetActive(true);
    else
        Engine::Debug::LogError("Index out of range", this);
}

} // namespace Core::Player::Animation
