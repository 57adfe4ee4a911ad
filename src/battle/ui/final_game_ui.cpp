// The battle screen.
#include "battle/ui/final_game_ui.h"

#include <algorithm>
#include <string>

#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"

namespace Core::Battle::UI {

// Shows the state of the battle and passes the player's taps on, without deciding anything about
// health itself. The two status updates take values the caller has already worked out, write them
// to a bar and a number, and then spawn a floating damage number. Taps travel the other way, from
// the registered Tap method through the OnTapped event to whoever has subscribed. Construct has to
// hand over the level iterator before Start runs, or the caption keeps its scene text.
const Reflect::Registrar FinalGameUI::_registration = Reflect::Class<FinalGameUI>("Core::Battle::UI::FinalGameUI")
                                                          .Base<Engine::Behaviour>()
                                                          .Method("Construct", &FinalGameUI::Construct)
                                                          .Method("Tap", &FinalGameUI::Tap)
                                                          .Field("_playerHpBar", &FinalGameUI::_playerHpBar)
                                                          .Field("_enemyHpBar", &FinalGameUI::_enemyHpBar)
                                                          .Field("_playerHp", &FinalGameUI::_playerHp)
                                                          .Field("_enemyHp", &FinalGameUI::_enemyHp)
                                                          .Field("_levelNumber", &FinalGameUI::_levelNumber)
                                                          .Field("_objectToSpawn", &FinalGameUI::_objectToSpawn)
                                                          .Field("_pointForPlayer", &FinalGameUI::_pointForPlayer)
                                                          .Field("_pointForEnemy", &FinalGameUI::_pointForEnemy)
                                                          .Field("_radius", &FinalGameUI::_radius)
                                                          .Field("_animDifference", &FinalGameUI::_animDifference)
                                                          .Field("_animTime", &FinalGameUI::_animTime)
                                                          .Field("_audioSource", &FinalGameUI::_audioSource)
                                                          .Field("_punchSound", &FinalGameUI::_punchSound);

void FinalGameUI::Construct(LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator) {
    _levelsIterator = levelsIterator;
}

void FinalGameUI::Start() {
    // Both pointers are checked, so a missing caption or iterator leaves the text alone. Level 7
    // gives "关卡 7".
    Engine::Text* caption = _levelNumber.Get();
    const LevelSystem::Definition::Receiver::LevelsIterator* iterator = _levelsIterator.Get();
    if (caption && iterator)
        caption->SetText(Text::Format("关卡 {0:0}", iterator->LevelNumber()));
}

namespace {

// Bar and number are independent: if one is not set on the scene, the other is still updated.
void Show(Engine::Image* bar, Engine::Text* number, float fillAmount, int hp) {
    if (bar)
        bar->SetFillAmount(fillAmount);
    if (number)
        number->SetText(Text::Format("{0:0}", hp));
}

} // namespace

// Only the written health is clamped. With 10 health left and a hit of 25, hp arrives as -15, the
// number shows 0 and the floating text still shows the full 25.
void FinalGameUI::UpdatePlayerStatus(float fillAmount, int hp, int hpLost) {
    Show(_playerHpBar.Get(), _playerHp.Get(), fillAmount, std::max(hp, 0));
    CreateAndAnimateText(_pointForPlayer.Get(), hpLost);
}

void FinalGameUI::UpdateEnemyStatus(float fillAmount, int hp, int hpLost) {
    Show(_enemyHpBar.Get(), _enemyHp.Get(), fillAmount, hp);
    CreateAndAnimateText(_pointForEnemy.Get(), hpLost);
}

// Does nothing unless both the template and the point are set.
void FinalGameUI::CreateAndAnimateText(Engine::Transform* point, int value) {
    const Engine::ObjectTemplate* original = _objectToSpawn.Get();
    if (!original || !point)
        return;
    // The two offsets are drawn separately, so numbers spread over a square rather than a circle.
    // With a radius of 40 and a point at (100, 200), x falls in 60 to 140 and y in 160 to 240.
    const float dx = Engine::Random::Range(-_radius, _radius);
    const float dy = Engine::Random::Range(-_radius, _radius);
    Engine::SceneObject* number = Engine::Instantiate(original, GetSceneObject());
    if (!number)
        return;
    if (auto* text = number->GetComponentInChildren<Engine::Text>(true))
        text->SetText(std::to_string(value));
    Engine::Transform* t = number->GetTransform();
    // The point's local position is reused as the number's own, which matches only if the point is
    // also a direct child of this object.
    const Engine::Vector3 at(point->LocalPosition().x + dx, point->LocalPosition().y + dy, 0.0f);
    t->SetLocalPosition(at);
    // The steps run in order, so the number is destroyed only after its rise has finished.
    // Starting at y 210 with the default settings, it reaches 360 after 0.8 seconds.
    Tween::Tweens::NewSequence()
        .Append(Tween::Tweens::LocalMove(t, Engine::Vector3(at.x, at.y + _animDifference, at.z), _animTime))
        .AppendCallback([number] { Engine::Object::Destroy(number); })
        .SetTarget(number);
}

void FinalGameUI::Tap() {
    if (Engine::AudioSource* source = _audioSource.Get())
        source->PlayOneShot(_punchSound.Get());
    // Raised even when no audio source is set, so a silent scene still registers taps.
    OnTapped.Invoke();
}

} // namespace Core::Battle::UI
