// The endless turn of the pictures behind a new skin or element.
#pragma once

#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core {

/// A full turn about z, relative to the current rotation, every `secondsPerTurn` of game time, forever, linear.
inline Tween::Handle SpinForever(Engine::Transform* transform, float secondsPerTurn) {
    return Tween::Tweens::LocalRotate(transform, {0, 0, 360}, secondsPerTurn, Tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(-1, Tween::LoopType::Restart)
        .SetEase(Tween::Ease::Linear);
}

} // namespace Core
