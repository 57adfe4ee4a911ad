// Animation clips: keyed moves of an animator's object and the parts below it, played by the animator's states.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/resources/data_asset.h"

namespace Engine {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

/// One property of one part, a curve per axis. Keys are offsets from the part's rest pose (the pose it had when the
/// animator bound it), so one clip moves every model whose parts carry the same names, wherever they stand:
/// positions add, Euler angles (degrees) turn after the rest rotation, scales multiply (1 leaves the part as it is).
struct AnimationClipCurve {
    /// Slash-separated names below the animator's object ("Legs/Left Leg"); empty for the object itself. A path that
    /// leads nowhere on a model is skipped.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    AnimationCurve x, y, z;

    /// The offset at `seconds` into the clip.
    Vector3 Sample(float seconds) const;
};

class AnimationClip final : public DataAsset {
public:
    /// Seconds the keys span; the state playing the clip maps its normalised time onto it.
    float length = 1.0f;
    std::vector<AnimationClipCurve> curves;

    /// The offset a part takes when no clip moves it: 1 for scales, 0 otherwise.
    static Vector3 Neutral(AnimatedProperty property);

private:
    static const Reflect::Registrar _registration;
};

} // namespace Engine
