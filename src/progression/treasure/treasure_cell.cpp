// A crate of the treasure screen.
#include "progression/treasure/treasure_cell.h"

#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core::Treasure {

// Turns a button press into a pick and plays the opening of one crate. OnClick only raises the
// event with the cell; the listener chooses the prize, sets the sprite and calls OpenCrate, which
// closes the crate to further presses.
const Reflect::Registrar TreasureCell::_registration = Reflect::Class<TreasureCell>("Core::Treasure::TreasureCell")
                                                           .Base<Engine::Behaviour>()
                                                           .Method("OnClick", &TreasureCell::OnClick)
                                                           .Field("_treasureIcon", &TreasureCell::_treasureIcon)
                                                           .Field("_rewardRoot", &TreasureCell::_rewardRoot)
                                                           .Field("_rewardIcon", &TreasureCell::_rewardIcon)
                                                           .Field("_button", &TreasureCell::_button)
                                                           .Field("_audioSources", &TreasureCell::_audioSources)
                                                           .Field("_chestSound", &TreasureCell::_chestSound)
                                                           .Field("sprite", &TreasureCell::sprite);

void TreasureCell::Awake() {
    if (_button)
        _button->onClick.Subscribe(this, &TreasureCell::OnClick);
}

// Pairs with the subscription in Awake.
void TreasureCell::OnDestroy() {
    if (_button)
        _button->onClick.Unsubscribe(this, &TreasureCell::OnClick);
}

void TreasureCell::OnClick() {
    // An opened crate stays open: a second press of it is no pick.
    if (_opened)
        return;
    if (_audioSources && _chestSound)
        _audioSources->PlayOneShot(_chestSound.Get());
    // The cell is not marked opened here but in OpenCrate, so a pick the listener turns down
    // leaves the crate available for later.
    onClick.Invoke(this);
}

void TreasureCell::OpenCrate() {
    _opened = true;
    if (_button)
        _button->SetInteractable(false);
    // The picture is read at this moment; a sprite assigned afterwards would not appear.
    if (_rewardIcon)
        _rewardIcon->SetSprite(sprite.Get());
    if (_rewardRoot) {
        _rewardRoot->SetActive(true);
        // Scaled to zero in the same call that activates it, so the prize grows from nothing
        // instead of appearing at full size.
        _rewardRoot->GetTransform()->SetLocalScale({0, 0, 0});
        Tween::Tweens::Scale(_rewardRoot->GetTransform(), 1.0f, OpenDuration);
    }
    if (_treasureIcon) {
        Engine::SceneObject* closed = _treasureIcon.Get();
        // Deactivated only when the tween completes, since hiding it earlier would cut off the
        // shrinking.
        Tween::Tweens::Scale(closed->GetTransform(), 0.0f, OpenDuration).OnComplete([closed] {
            closed->SetActive(false);
        });
    }
}

} // namespace Core::Treasure
