// The haptics of the level reward's coins: when they appear, and as they arrive, no closer together than a
// minimum time.
#pragma once

#include <limits>

#include "event_feedback/vibration_base.h"
#include "progression/coins/ui_coin_manager.h"

namespace Core::Feedback {

class CoinsCreationVibration final
    : public EventVibration<Coins::UICoinManager, &Coins::UICoinManager::OnCreatedCoins> {
private:
    static const Reflect::Registrar _registration;
};

class CoinsReceivingVibration final
    : public EventVibration<Coins::UICoinManager, &Coins::UICoinManager::OnReceivedCoin> {
protected:
    /// The first coin always vibrates; the next one only `_minTimeBetweenVibrations` game seconds later.
    void OnEvent() override;

private:
    static const Reflect::Registrar _registration;

    float _minTimeBetweenVibrations = 0.1f;
    float _lastVibrationTime = -std::numeric_limits<float>::infinity();
};

} // namespace Core::Feedback
