// The ad button placed beside a game button: a press shows a rewarded ad and reports whether it paid out.
#pragma once

#include <string>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_settings.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"

namespace SDK::Ads {

/// Listens to the UI button on its own object. While active, a press shows a rewarded ad and, on a later
/// frame, once the ad is closed, calls the result callback with true when the reward was earned and false
/// otherwise (also when no ad was ready). A press while inactive, or while any rewarded ad is on screen, is
/// ignored. The callback is read when the result arrives, so game code may set it on the same press, in any
/// listener order.
class RewardedAdButton final : public Engine::Behaviour {
public:
    using ResultCallback = Engine::Delegate<void(bool)>;

    /// Whether the game's rewarded ad is loaded and ready to show.
    static bool IsRewardedAdLoaded();

    void SetResultCallback(ResultCallback callback) { _resultCallback = std::move(callback); }
    void SetActiveStatus(bool active) { _isActive = active; }
    bool GetActiveStatus() const { return _isActive; }
    const std::string& Placement() const { return _placement; }
    /// A rewarded ad shown by this button has not been closed yet.
    bool IsShowing() const { return _showing; }

    void Awake() override;
    void OnDestroy() override;

    /// What a press of the UI button does; also callable from scene-bound events.
    void OnButtonPressed();

private:
    static const Reflect::Registrar _registration;

    void OnReward(const std::string& adUnitId, const AdsSdk::Reward& reward, const AdsSdk::AdInfo& info);
    void OnHidden(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnDisplayFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo& error, const AdsSdk::AdInfo& info);
    void Finish(bool rewarded);
    void StopListening();

    /// Starts the SDK and the ad supply when the button wakes.
    Engine::Ref<AdsSdk::AdSettings> _settings;
    std::string _placement;
    bool _isActive = true;
    ResultCallback _resultCallback;
    bool _showing = false;
    bool _rewarded = false;
};

} // namespace SDK::Ads
