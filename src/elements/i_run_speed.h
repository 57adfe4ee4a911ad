// What the bonus run animation needs of the creature's forward mover, so that the element library stays below it.
#pragma once

#include "platform/reflect/registration.h"

namespace Core::Player::Transformation {

class IRunSpeed {
public:
    virtual ~IRunSpeed() = default;
    virtual float SpeedMultiplier() const = 0;
    /// 1 is the normal run; the mover passes the new speed on to the spline motion.
    virtual void SetSpeedMultiplier(float value) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Transformation
