// Animation clips.
#include "platform/engine/animation/animation_clip.h"

namespace Engine {
namespace {

// Registers the clip types for reflection and samples a curve into an offset from a part's rest
// pose. Sample evaluates each axis by itself and takes the missing ones from Neutral, so a partly
// keyed curve leaves the other axes at rest. The animator falls back on the same Neutral when a
// clip has no curve for a part.
const Reflect::Registrar property = Reflect::Class<AnimatedProperty>("Engine::AnimatedProperty")
                                        .Value("LocalPosition", AnimatedProperty::LocalPosition)
                                        .Value("LocalEulerAngles", AnimatedProperty::LocalEulerAngles)
                                        .Value("LocalScale", AnimatedProperty::LocalScale);
const Reflect::Registrar curve = Reflect::Class<AnimationClipCurve>("Engine::AnimationClipCurve")
                                     .Field("path", &AnimationClipCurve::path)
                                     .Field("property", &AnimationClipCurve::property)
                                     .Field("x", &AnimationClipCurve::x)
                                     .Field("y", &AnimationClipCurve::y)
                                     .Field("z", &AnimationClipCurve::z);

} // namespace

const Reflect::Registrar AnimationClip::_registration = Reflect::Class<AnimationClip>("Engine::AnimationClip")
                                                            .Base<DataAsset>()
                                                            .Field("length", &AnimationClip::length)
                                                            .Field("curves", &AnimationClip::curves);

Vector3 AnimationClipCurve::Sample(float seconds) const {
    // An axis without keys holds the neutral offset.
    const Vector3 neutral = AnimationClip::Neutral(property);
    // A scale curve with keys on y alone that evaluates to 2 gives (1, 2, 1), so the part grows in
    // height and keeps its other two sizes.
    return Vector3(x.keys.empty() ? neutral.x : x.Evaluate(seconds), y.keys.empty() ? neutral.y : y.Evaluate(seconds),
                   z.keys.empty() ? neutral.z : z.Evaluate(seconds));
}

Vector3 AnimationClip::Neutral(AnimatedProperty property) {
    // Scales are multiplied onto the rest value, where 0 would flatten the part; positions and
    // angles are applied as offsets, where 0 changes nothing.
    return property == AnimatedProperty::LocalScale ? Vector3::One() : Vector3::Zero();
}

} // namespace Engine
