// The game's animated button: scale-in and scale-out animations and a click event, optionally paid by an ad.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/tween/handle.h"

namespace Core::UI {

/// Listens to the UI button on its own object; a press runs `OnClick`.
class ContextButton : public Engine::Behaviour {
public:
    Engine::Event<> OnAnimationStarted;
    Engine::Event<> OnClicked;

    /// When a button on the same object claims through an ad, only arms the ad button's result callback
    /// (the ad button shows the ad on the same press); otherwise raises `OnClicked`.
    virtual void OnClick();
    virtual void Show();
    virtual void Hide();
    /// Scales up to 1 after the showing delay; `OnAnimationStarted` follows after the same delay of game time.
    virtual void AnimateShowing();
    /// Scales down to 0 at once, without delay.
    virtual void AnimateHiding();

    /// The ad button's result: raises `OnClicked` when the ad was watched.
    void OnAdShown(bool result);

    /// True for buttons whose press is paid for with a rewarded ad (the new-skin claim button).
    virtual bool ClaimsThroughAd() const { return false; }

    /// Subclasses that override these call them.
    void Awake() override;
    void OnDestroy() override;

protected:
    ContextButton() = default;

private:
    static const Reflect::Registrar _registration;

    void RaiseAnimationStarted();
    bool ObjectClaimsThroughAd() const;

    float _showingAnimationDuration = 0.8f;
    float _hidingAnimationDuration = 0.8f;
    float _showingAnimationDelay = 0.0f;
    Tween::Handle _currentAnimation;
};

} // namespace Core::UI
