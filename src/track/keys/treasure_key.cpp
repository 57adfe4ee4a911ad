// A key on the track.
#include "track/keys/treasure_key.h"

#include "feedback/audio_pickable_elements.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "track/keys/treasure_keys_handler.h"

namespace Core::Treasure {

// Takes a key on the first call: counts it with the scene's handler, plays the sound and the
// effect, then destroys the key's object. The handler, the sound player and the effect are each
// optional, and a missing one skips only its own step.
const Reflect::Registrar TreasureKey::_registration = Reflect::Class<TreasureKey>("Core::Treasure::TreasureKey")
                                                          .Base<Engine::Behaviour>()
                                                          .Field("_fx", &TreasureKey::_fx);

void TreasureKey::Pull() {
    if (_pulled)
        return;
    _pulled = true;
    if (auto* handler = Engine::SceneManager::FindObjectOfType<TreasureKeysHandler>())
        handler->AddKey();
    if (auto* audio = Engine::SceneManager::FindObjectOfType<Feedback::AudioPickableElements>())
        audio->PlayKeyPickSound();
    if (_fx) {
        // Detached with its world placement kept: as a child of the key, the effect would be
        // destroyed with it.
        _fx->GetTransform()->SetParent(nullptr, true);
        _fx->Play();
    }
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Core::Treasure
