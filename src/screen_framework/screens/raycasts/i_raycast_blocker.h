// Something that takes the pointer away from a screen while it is active.
#pragma once

namespace Corvane::UI::Screens::Raycasts {

class IRaycastBlocker {
public:
    virtual ~IRaycastBlocker() = default;

    virtual bool GetActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace Corvane::UI::Screens::Raycasts
