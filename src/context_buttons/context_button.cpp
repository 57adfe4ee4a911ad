// The animated button base.
#include "context_buttons/context_button.h"

#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/tween/tweens.h"
#include "rewarded_ads/rewarded_ad_button.h"

namespace Core::UI {

// Turns presses of the UI button on the same object into OnClicked, either directly or after a
// rewarded ad, and animates the object's scale. Awake and OnDestroy pair the subscription, while
// _currentAnimation holds the one scale tween that showing and hiding share. Visibility is scale
// alone: these methods never deactivate the object.
const Reflect::Registrar ContextButton::_registration =
    Reflect::Class<ContextButton>("Core::UI::ContextButton")
        .Base<Engine::Behaviour>()
        .Method("OnClick", &ContextButton::OnClick)
        .Method("Show", &ContextButton::Show)
        .Method("Hide", &ContextButton::Hide)
        .Method("AnimateShowing", &ContextButton::AnimateShowing)
        .Method("AnimateHiding", &ContextButton::AnimateHiding)
        .Field("_showingAnimationDuration", &ContextButton::_showingAnimationDuration)
        .Field("_hidingAnimationDuration", &ContextButton::_hidingAnimationDuration)
        .Field("_showingAnimationDelay", &ContextButton::_showingAnimationDelay);

void ContextButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, &ContextButton::OnClick);
}

void ContextButton::OnDestroy() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Unsubscribe(this, &ContextButton::OnClick);
    // The tween works on this object's transform, so it must not run on after the object is
    // destroyed.
    _currentAnimation.Kill();
}

void ContextButton::OnClick() {
    // The click is held back here and raised by OnAdShown once the ad reports success; a failed or
    // skipped ad raises nothing.
    if (ObjectClaimsThroughAd()) {
        if (auto* adButton = GetComponent<SDK::Ads::RewardedAdButton>())
            adButton->SetResultCallback(
                SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &ContextButton::OnAdShown));
        return;
    }
    OnClicked.Invoke();
}

void ContextButton::OnAdShown(bool result) {
    if (result)
        OnClicked.Invoke();
}

void ContextButton::Show() {
    GetTransform()->SetLocalScale(Engine::Vector3::One());
}

void ContextButton::Hide() {
    GetTransform()->SetLocalScale(Engine::Vector3::Zero());
}

void ContextButton::AnimateShowing() {
    // Showing and hiding replace each other's tween; otherwise both would pull the scale in
    // opposite directions.
    _currentAnimation.Kill();
    _currentAnimation = Tween::Tweens::Scale(GetTransform(), 1.0f, _showingAnimationDuration);
    _currentAnimation.SetDelay(_showingAnimationDelay);
    // Timed to the start of the scaling, not its end: with a delay of 0.3 and a duration of 0.8,
    // the event comes at 0.3 s and full size at 1.1 s.
    Invoke(&ContextButton::RaiseAnimationStarted, _showingAnimationDelay);
}

void ContextButton::AnimateHiding() {
    _currentAnimation.Kill();
    _currentAnimation = Tween::Tweens::Scale(GetTransform(), 0.0f, _hidingAnimationDuration);
}

void ContextButton::RaiseAnimationStarted() {
    OnAnimationStarted.Invoke();
}

bool ContextButton::ObjectClaimsThroughAd() const {
    // Asks every ContextButton on the object, not just this one: they all hear the same press, so
    // a plain one must also wait when a sibling is paid by an ad.
    std::vector<ContextButton*> buttons;
    GetComponents(buttons);
    for (const ContextButton* button : buttons)
        if (button->ClaimsThroughAd())
            return true;
    return false;
}

} // namespace Core::UI
