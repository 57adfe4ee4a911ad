// A raycast blocker that blocks nothing: for screens that keep taking the pointer while they close.
#pragma once

#include "screen_framework/screens/raycasts/i_raycast_blocker.h"

namespace Corvane::UI::Screens::Raycasts {

class NullRaycastBlocker final : public IRaycastBlocker {
public:
    bool GetActive() const override { return _active; }
    void SetActive(bool active) override { _active = active; }

private:
    bool _active = false;
};

} // namespace Corvane::UI::Screens::Raycasts
