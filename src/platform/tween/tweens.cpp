// Starting tweens: any value through a getter and a setter, transform shortcuts, shakes, punches, sequences.
#include "platform/tween/tweens.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/core/random.h"

namespace Tween {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Starts tweens by filling slots of the shared TweenManager. Make creates a slot and sets its
// kind, size, duration and target; the caller then adds the end value or strength and a getter and
// setter that pass values as float arrays. Value tweens do this through the To, ToAlpha and
// ToRotation templates, while shakes and punches fill their slots directly. The lambdas capture
// the transform or widget as a raw pointer, so the same object must also be given as target to tie
// the tween's life to it. A negative duration is stored as 0.
std::uint32_t Tweens::Make(SlotKind kind, int dims, float duration, Engine::Object* target) {
    auto& manager = TweenManager::Get();
    std::uint32_t index = manager.Create(kind);
    Slot& s = manager.At(index);
    s.dims = static_cast<std::uint8_t>(dims);
    s.duration = std::max(0.0f, duration);
    // A null target leaves both fields as Create left them; sequences and delayed calls are made
    // this way.
    if (target) {
        s.target.Reset(target);
        s.hasTarget = true;
    }
    return index;
}

namespace {

// Called before a slot is made, so a throw leaves no half-filled tween in the manager.
void RequireTransform(const Transform* t) {
    if (!t)
        throw std::invalid_argument("transform");
}

// Works on the finished handle, which spares the To templates a snapping parameter; the start
// value has not been read yet at that point.
Handle Snapped(Handle h, bool snapping) {
    return snapping ? h.SetSnapping() : h;
}

// Tweens one component of a vector property that can only be read and written whole. The member
// pointers choose the property, and axis is 0, 1 or 2 for x, y or z, unchecked.
template <class Get, class Set>
Handle Axis(Transform* t, int axis, float endValue, float duration, Get get, Set set) {
    return Tweens::To([t, axis, get] { return (t->*get)()[axis]; },
                      [t, axis, get, set](float v) {
                          // The vector is read again at every write so that the other two
                          // components keep their current values. With x at 2, a MoveY reaching 5
                          // writes (2, 5, z), and a MoveX running at the same time is not undone.
                          Vector3 p = (t->*get)();
                          p[axis] = v;
                          (t->*set)(p);
                      },
                      endValue, duration, t);
}

} // namespace

Handle Tweens::FillAmount(Engine::Image* image, float endValue, float duration) {
    if (!image)
        throw std::invalid_argument("image");
    return To([image] { return image->GetFillAmount(); }, [image](float v) { image->SetFillAmount(v); }, endValue,
              duration, image);
}

Handle Tweens::Color(Engine::Graphic* graphic, Engine::Color endValue, float duration) {
    if (!graphic)
        throw std::invalid_argument("graphic");
    return To([graphic] { return graphic->GetColor(); }, [graphic](Engine::Color c) { graphic->SetColor(c); }, endValue,
              duration, graphic);
}

Handle Tweens::Fade(Engine::Graphic* graphic, float endAlpha, float duration) {
    if (!graphic)
        throw std::invalid_argument("graphic");
    // ToAlpha rather than To, because a four-channel tween would also need end values for red,
    // green and blue and would overwrite a Color tween on the same graphic.
    return ToAlpha([graphic] { return graphic->GetColor(); }, [graphic](Engine::Color c) { graphic->SetColor(c); },
                   endAlpha, duration, graphic);
}

Handle Tweens::Fade(Engine::CanvasGroup* canvasGroup, float endAlpha, float duration) {
    if (!canvasGroup)
        throw std::invalid_argument("canvasGroup");
    // The group's alpha is a plain float, so there are no other channels to read back before the
    // write.
    return To([canvasGroup] { return canvasGroup->GetAlpha(); }, [canvasGroup](float a) { canvasGroup->SetAlpha(a); },
              endAlpha, duration, canvasGroup);
}

Handle Tweens::Move(Transform* t, Vector3 endValue, float duration, bool snapping) {
    RequireTransform(t);
    // Writes all three components at each step, so unlike the single-axis moves it overwrites an
    // axis tween running on the same position.
    return Snapped(To([t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, endValue, duration, t),
                   snapping);
}
Handle Tweens::MoveX(Transform* t, float endValue, float duration, bool snapping) {
    // Axis does not check the pointer itself: a null one would be caught here or not until the
    // getter runs, long after the caller has returned.
    RequireTransform(t);
    return Snapped(Axis(t, 0, endValue, duration, &Transform::Position, &Transform::SetPosition), snapping);
}
Handle Tweens::MoveY(Transform* t, float endValue, float duration, bool snapping) {
    RequireTransform(t);
    return Snapped(Axis(t, 1, endValue, duration, &Transform::Position, &Transform::SetPosition), snapping);
}
Handle Tweens::MoveZ(Transform* t, float endValue, float duration, bool snapping) {
    RequireTransform(t);
    return Snapped(Axis(t, 2, endValue, duration, &Transform::Position, &Transform::SetPosition), snapping);
}
Handle Tweens::LocalMove(Transform* t, Vector3 endValue, float duration, bool snapping) {
    RequireTransform(t);
    return Snapped(
        To([t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, endValue, duration, t),
        snapping);
}
Handle Tweens::LocalMoveX(Transform* t, float endValue, float duration, bool snapping) {
    RequireTransform(t);
    return Snapped(Axis(t, 0, endValue, duration, &Transform::LocalPosition, &Transform::SetLocalPosition), snapping);
}
Handle Tweens::LocalMoveY(Transform* t, float endValue, float duration, bool snapping) {
    RequireTransform(t);
    return Snapped(Axis(t, 1, endValue, duration, &Transform::LocalPosition, &Transform::SetLocalPosition), snapping);
}
Handle Tweens::LocalMoveZ(Transform* t, float endValue, float duration, bool snapping) {
    RequireTransform(t);
    return Snapped(Axis(t, 2, endValue, duration, &Transform::LocalPosition, &Transform::SetLocalPosition), snapping);
}

Handle Tweens::Scale(Transform* t, Vector3 endValue, float duration) {
    RequireTransform(t);
    return To([t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, endValue, duration, t);
}
Handle Tweens::Scale(Transform* t, float endValue, float duration) {
    RequireTransform(t);
    // The same end value goes to each axis, so proportions are not kept: a scale of (1, 2, 1)
    // tweened to 2 ends at (2, 2, 2).
    return Scale(t, Vector3(endValue, endValue, endValue), duration);
}
Handle Tweens::ScaleX(Transform* t, float endValue, float duration) {
    RequireTransform(t);
    return Axis(t, 0, endValue, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}
Handle Tweens::ScaleY(Transform* t, float endValue, float duration) {
    RequireTransform(t);
    return Axis(t, 1, endValue, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}
Handle Tweens::ScaleZ(Transform* t, float endValue, float duration) {
    RequireTransform(t);
    return Axis(t, 2, endValue, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

Handle Tweens::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    RequireTransform(t);
    // The end is given as three Euler angles, but the getter and setter deal in quaternions;
    // ToRotation marks the slot as a rotation so that the two forms can differ.
    return ToRotation([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, endEuler, duration, mode,
                      t);
}
Handle Tweens::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    RequireTransform(t);
    return ToRotation([t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, endEuler,
                      duration, mode, t);
}

namespace {

// Fills the fields that position and rotation shakes have in common. The getter, the setter and
// the value kind are left to the caller.
void SetUpShake(Slot& s, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    s.cold->strength[0] = strength.x;
    s.cold->strength[1] = strength.y;
    s.cold->strength[2] = strength.z;
    // A negative vibrato counts as 0.
    s.cold->vibrato = std::max(0, vibrato);
    s.cold->randomness = randomness;
    s.cold->fadeOut = fadeOut;
    // Setting the lowest bit makes the seed odd and so never zero: 0 becomes 1, 6 becomes 7, and 7
    // stays 7. Each shake takes one number from Engine::Random here.
    s.cold->seed = Engine::Random::NextUInt() | 1u;
}

} // namespace

Handle Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                             bool snapping, bool fadeOut) {
    RequireTransform(t);
    // No end value is set, since a shake returns to the value it started from.
    std::uint32_t index = Make(SlotKind::Shake, 3, duration, t);
    Slot& s = TweenManager::Get().At(index);
    SetUpShake(s, strength, vibrato, randomness, fadeOut);
    s.snapping = snapping;
    // Reads and writes the local position, so the shake is relative to the parent and goes along
    // when the parent moves.
    s.cold->get.Assign([t](float* out) {
        Vector3 p = t->LocalPosition();
        out[0] = p.x;
        out[1] = p.y;
        out[2] = p.z;
    });
    s.set.Assign([t](const float* in) { t->SetLocalPosition(Vector3(in[0], in[1], in[2])); });
    return Handle::Of(index);
}
Handle Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                             bool fadeOut) {
    RequireTransform(t);
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}

Handle Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                             bool fadeOut) {
    RequireTransform(t);
    // The size of 3 matches the three strength angles, although the value itself passes through
    // the getter and setter as four floats.
    std::uint32_t index = Make(SlotKind::Shake, 3, duration, t);
    Slot& s = TweenManager::Get().At(index);
    SetUpShake(s, strength, vibrato, randomness, fadeOut);
    s.valueKind = ValueKind::Rotation;
    // Write stores x, y, z, w, and the setter below must rebuild the quaternion in that same
    // order.
    s.cold->get.Assign([t](float* out) { Write(t->LocalRotation(), out); });
    s.set.Assign([t](const float* in) { t->SetLocalRotation(Quaternion(in[0], in[1], in[2], in[3])); });
    return Handle::Of(index);
}
Handle Tweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                             bool fadeOut) {
    RequireTransform(t);
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Handle Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    RequireTransform(t);
    std::uint32_t index = Make(SlotKind::Punch, 3, duration, t);
    Slot& s = TweenManager::Get().At(index);
    // A punch keeps its offset in the strength fields that shakes use, one component per axis.
    s.cold->strength[0] = punch.x;
    s.cold->strength[1] = punch.y;
    s.cold->strength[2] = punch.z;
    s.cold->vibrato = std::max(0, vibrato);
    // Values outside the range are pulled to its nearer end: 1.5 becomes 1 and -0.2 becomes 0.
    s.cold->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    s.cold->get.Assign([t](float* out) {
        Vector3 v = t->LocalScale();
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    });
    s.set.Assign([t](const float* in) { t->SetLocalScale(Vector3(in[0], in[1], in[2])); });
    return Handle::Of(index);
}

Sequence Tweens::NewSequence() {
    // A sequence has no value of its own to move, hence no components, no duration and no target.
    std::uint32_t index = Make(SlotKind::Sequence, 0, 0.0f, nullptr);
    // The generation goes with the index so that a Sequence kept for long can be told from a later
    // user of the same slot.
    return Sequence(index, TweenManager::Get().At(index).generation);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Get().KillAll(complete);
}
// Matches the object that was given to Make. Killing by a graphic stops its colour and fade
// tweens, but not a move of its transform, whose target is the transform.
int Tweens::Kill(const Engine::Object* target, bool complete) {
    return TweenManager::Get().KillTarget(target, complete);
}
int Tweens::ActiveCount() {
    return TweenManager::Get().ActiveCount();
}
void Tweens::Reserve(std::size_t count) {
    TweenManager::Get().Reserve(count);
}

} // namespace Tween
