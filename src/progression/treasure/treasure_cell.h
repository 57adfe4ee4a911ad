// One crate of the treasure screen: a closed crate that opens on the prize the screen chose for it.
#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"

namespace Core::Treasure {

class TreasureCell final : public Engine::Behaviour {
public:
    static constexpr float OpenDuration = 0.5f;

    /// Raised with the cell by a press of its button.
    Engine::Event<TreasureCell*> onClick;
    /// The prize picture; set by the screen before it opens the crate.
    Engine::Ref<Engine::Sprite> sprite;

    void Awake() override;
    void OnDestroy() override;

    void OnClick();
    /// The crate can no longer be pressed; it shrinks away while the prize grows in.
    void OpenCrate();

    bool IsOpened() const { return _opened; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::SceneObject> _treasureIcon;
    Engine::Ref<Engine::SceneObject> _rewardRoot;
    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::AudioSource> _audioSources;
    Engine::Ref<Engine::AudioClip> _chestSound;
    bool _opened = false;
};

} // namespace Core::Treasure
