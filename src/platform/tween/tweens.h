// Starting tweens: any value through a getter and a setter, transform shortcuts, shakes, punches, sequences.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/engine/core/transform.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/tween/handle.h"
#include "platform/tween/sequence.h"

namespace Tween {

/// Every tween starts playing at once and takes its first step in the next tween phase of the frame (tweens
/// started during that phase, in a callback, move from the following frame). Start values are read on that
/// first step, after the delay. Durations are in seconds; a zero duration jumps to the end and completes
/// once. The default ease is DefaultEase (out-quad); shakes and punches default to linear.
/// Getters and setters are called only while the tween runs; give the object they reach as `target` so that
/// the tween dies with it. UI shortcuts (fill amount, graphic colour and alpha, group alpha) are thin
/// wrappers over To and ToAlpha with the widget as target. The transform shortcuts target their transform
/// and throw std::invalid_argument("transform") for a null one.
class Tweens {
public:
    /// getter: float(); setter: void(float).
    template <class Get, class Set>
    static Handle To(Get getter, Set setter, float endValue, float duration, Engine::Object* target = nullptr) {
        std::uint32_t index = Make(SlotKind::Value, 1, duration, target);
        Slot& s = TweenManager::Get().At(index);
        s.cold->end[0] = endValue;
        s.cold->get.Assign([g = std::move(getter)](float* out) mutable { out[0] = static_cast<float>(g()); });
        s.set.Assign([f = std::move(setter)](const float* in) mutable { f(in[0]); });
        return Handle::Of(index);
    }
    /// getter: Vector3(); setter: void(Vector3).
    template <class Get, class Set>
    static Handle To(Get getter, Set setter, Engine::Vector3 endValue, float duration,
                     Engine::Object* target = nullptr) {
        std::uint32_t index = Make(SlotKind::Value, 3, duration, target);
        Slot& s = TweenManager::Get().At(index);
        s.cold->end[0] = endValue.x;
        s.cold->end[1] = endValue.y;
        s.cold->end[2] = endValue.z;
        s.cold->get.Assign([g = std::move(getter)](float* out) mutable {
            Engine::Vector3 v = g();
            out[0] = v.x;
            out[1] = v.y;
            out[2] = v.z;
        });
        s.set.Assign([f = std::move(setter)](const float* in) mutable { f(Engine::Vector3(in[0], in[1], in[2])); });
        return Handle::Of(index);
    }
    /// getter: Color(); setter: void(Color). All four channels move.
    template <class Get, class Set>
    static Handle To(Get getter, Set setter, Engine::Color endValue, float duration, Engine::Object* target = nullptr) {
        std::uint32_t index = Make(SlotKind::Value, 4, duration, target);
        Slot& s = TweenManager::Get().At(index);
        s.cold->end[0] = endValue.r;
        s.cold->end[1] = endValue.g;
        s.cold->end[2] = endValue.b;
        s.cold->end[3] = endValue.a;
        s.cold->get.Assign([g = std::move(getter)](float* out) mutable {
            Engine::Color c = g();
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        });
        s.set.Assign(
            [f = std::move(setter)](const float* in) mutable { f(Engine::Color(in[0], in[1], in[2], in[3])); });
        return Handle::Of(index);
    }
    /// getter: Color(); setter: void(Color). Only alpha moves: the colour is read again before each write, so
    /// a tween of the colour running at the same time keeps its channels.
    template <class Get, class Set>
    static Handle ToAlpha(Get getter, Set setter, float endAlpha, float duration, Engine::Object* target = nullptr) {
        std::uint32_t index = Make(SlotKind::Value, 1, duration, target);
        Slot& s = TweenManager::Get().At(index);
        s.cold->end[0] = endAlpha;
        s.cold->get.Assign([g = getter](float* out) mutable { out[0] = g().a; });
        s.set.Assign([g = std::move(getter), f = std::move(setter)](const float* in) mutable {
            Engine::Color c = g();
            c.a = in[0];
            f(c);
        });
        return Handle::Of(index);
    }
    /// getter: Quaternion(); setter: void(Quaternion). `endEuler` in degrees (the change when relative; a
    /// relative rotation always turns through the Euler change, beyond 360 degrees included).
    template <class Get, class Set>
    static Handle ToRotation(Get getter, Set setter, Engine::Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast, Engine::Object* target = nullptr) {
        std::uint32_t index = Make(SlotKind::Value, 4, duration, target);
        Slot& s = TweenManager::Get().At(index);
        s.valueKind = ValueKind::Rotation;
        s.cold->rotateMode = mode;
        s.cold->end[0] = endEuler.x;
        s.cold->end[1] = endEuler.y;
        s.cold->end[2] = endEuler.z;
        s.cold->get.Assign([g = std::move(getter)](float* out) mutable { Write(g(), out); });
        s.set.Assign(
            [f = std::move(setter)](const float* in) mutable { f(Engine::Quaternion(in[0], in[1], in[2], in[3])); });
        return Handle::Of(index);
    }

    static Handle Move(Engine::Transform* transform, Engine::Vector3 endValue, float duration, bool snapping = false);
    static Handle MoveX(Engine::Transform* transform, float endValue, float duration, bool snapping = false);
    static Handle MoveY(Engine::Transform* transform, float endValue, float duration, bool snapping = false);
    static Handle MoveZ(Engine::Transform* transform, float endValue, float duration, bool snapping = false);
    static Handle LocalMove(Engine::Transform* transform, Engine::Vector3 endValue, float duration,
                            bool snapping = false);
    static Handle LocalMoveX(Engine::Transform* transform, float endValue, float duration, bool snapping = false);
    static Handle LocalMoveY(Engine::Transform* transform, float endValue, float duration, bool snapping = false);
    static Handle LocalMoveZ(Engine::Transform* transform, float endValue, float duration, bool snapping = false);
    /// Local scale.
    static Handle Scale(Engine::Transform* transform, Engine::Vector3 endValue, float duration);
    static Handle Scale(Engine::Transform* transform, float endValue, float duration);
    static Handle ScaleX(Engine::Transform* transform, float endValue, float duration);
    static Handle ScaleY(Engine::Transform* transform, float endValue, float duration);
    static Handle ScaleZ(Engine::Transform* transform, float endValue, float duration);
    /// World rotation to Euler angles in degrees.
    static Handle Rotate(Engine::Transform* transform, Engine::Vector3 endEuler, float duration,
                         RotateMode mode = RotateMode::Fast);
    static Handle LocalRotate(Engine::Transform* transform, Engine::Vector3 endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);

    /// Shakes the local position about its value at the start and ends on it. `vibrato` is direction changes
    /// per second; each direction is the reverse of the last turned by up to `randomness` degrees (0 shakes
    /// along one line). Random numbers come from Engine::Random when the shake is made.
    static Handle ShakePosition(Engine::Transform* transform, float duration, Engine::Vector3 strength,
                                int vibrato = 10, float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Handle ShakePosition(Engine::Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                                float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    /// Shakes the local rotation; `strength` is in degrees about each axis.
    static Handle ShakeRotation(Engine::Transform* transform, float duration, Engine::Vector3 strength,
                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Handle ShakeRotation(Engine::Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
    /// Swings the local scale to start + punch, back past the start by `elasticity` (0..1) of that, and so on,
    /// fading, `vibrato` swings per second; ends on the start scale.
    static Handle PunchScale(Engine::Transform* transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);

    /// The UI shortcuts target their widget and throw std::invalid_argument naming the parameter for a null one.
    /// Fill amount of an image (0..1; the image clamps it).
    static Handle FillAmount(Engine::Image* image, float endValue, float duration);
    /// All four channels of a graphic's colour (images and texts).
    static Handle Color(Engine::Graphic* graphic, Engine::Color endValue, float duration);
    /// The alpha of a graphic's colour alone.
    static Handle Fade(Engine::Graphic* graphic, float endAlpha, float duration);
    static Handle Fade(Engine::CanvasGroup* canvasGroup, float endAlpha, float duration);

    static Sequence NewSequence();
    /// Calls `callback` after `delay` seconds.
    template <class F>
    static Handle DelayedCall(float delay, F callback, bool unscaled = false) {
        std::uint32_t index = Make(SlotKind::Callback, 0, 0.0f, nullptr);
        Slot& s = TweenManager::Get().At(index);
        s.cold->delay = s.cold->delayLeft = delay > 0.0f ? delay : 0.0f;
        s.unscaled = unscaled;
        s.cold->onComplete.Assign(std::move(callback));
        return Handle::Of(index);
    }

    /// Kills every tween (completing each first when `complete`); returns how many there were.
    static int KillAll(bool complete = false);
    /// Kills the tweens whose target is `target` (the transform itself for the transform shortcuts); returns
    /// how many.
    static int Kill(const Engine::Object* target, bool complete = false);
    /// Tweens and sequences not yet killed (nested ones not counted).
    static int ActiveCount();
    /// Makes room for `count` tweens now, so that starting them later allocates nothing.
    static void Reserve(std::size_t count);

private:
    static std::uint32_t Make(SlotKind kind, int dims, float duration, Engine::Object* target);
    static void Write(Engine::Quaternion q, float* out) {
        out[0] = q.x;
        out[1] = q.y;
        out[2] = q.z;
        out[3] = q.w;
    }
};

} // namespace Tween
