// The pool of tween slots and the frame step that advances them; used through Tweens, Handle and Sequence.
//
// Index of this file (search for "[SECTION]"):
//   Shake randomness
//   The pool: chunks of slots, create, find, free, clear
//   The frame step
//   Rendering a tween: start-up values, shake directions, path waypoints
//   Advancing, finishing and looping
//   Control: jump to the end, kill, complete, rewind
//   Sequences: insert and intervals
//   Killing by group: all tweens, a target's tweens
#include "platform/tween/detail/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace Tween {

namespace {

// [SECTION] Shake randomness

// Shakes replay their directions from a per-tween seed (drawn from the engine generator when the shake is
// made), so rewinding or going back in a yoyo loop meets the same path again without storing it.
std::uint32_t NextRng(std::uint32_t& state) {
    // An xorshift step maps zero to zero, so only a nonzero seed yields a varying sequence.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
// Dropping the low 8 bits leaves 24, which a float holds exactly. Scaling by 2^-24 gives a range
// from 0 up to, but not including, 1.
float UnitRng(std::uint32_t& state) {
    return static_cast<float>(NextRng(state) >> 8) * (1.0f / 16777216.0f);
}
// A uniform height and a uniform angle spread points evenly over the sphere's surface. It takes
// two draws, height first; changing their number or order would change the path a seed produces.
Engine::Vector3 OnSphere(std::uint32_t& state) {
    float z = 2.0f * UnitRng(state) - 1.0f;
    float phi = 2.0f * Engine::Mathf::PI * UnitRng(state);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// A vibrato of 10 over 0.25 seconds gives 2.5, cut to 2. The minimum of 2 leaves at least one
// waypoint between the two ends and keeps Waypoint's division by `steps - 1` away from zero.
int Segments(const Slot& s) {
    return std::max(2, static_cast<int>(static_cast<float>(s.cold->vibrato) * s.duration));
}

} // namespace

// [SECTION] The pool: chunks of slots, create, find, free, clear

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    AddChunk();
    Engine::Runtime::AddResetHook([this] { Clear(); });
}

void TweenManager::AdvanceFrame() {
    Get().Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

// Each chunk is its own allocation, so slots keep their address when the chunk lists grow. Methods
// here hold a Slot reference across callbacks, and those may create tweens and so add a chunk.
void TweenManager::AddChunk() {
    auto base = static_cast<std::uint32_t>(_chunks.size()) * ChunkSize;
    _chunks.push_back(std::make_unique<Slot[]>(ChunkSize));
    _coldChunks.push_back(std::make_unique<SlotCold[]>(ChunkSize));
    for (std::uint32_t i = 0; i < ChunkSize; ++i)
        _chunks.back()[i].cold = &_coldChunks.back()[i];
    const std::size_t capacity = _chunks.size() * ChunkSize;
    _free.reserve(capacity);
    _freedDuringStep.reserve(capacity);
    _roots.reserve(capacity);
    // Pushed from high to low because Create takes from the back, so the lowest index of the chunk
    // is handed out first.
    for (std::uint32_t i = ChunkSize; i-- > 0;)
        _free.push_back(base + i);
}

// Counts all slots, used or free, and rounds up to whole chunks; it does not shrink the pool.
void TweenManager::Reserve(std::size_t count) {
    while (_chunks.size() * ChunkSize < count)
        AddChunk();
}

std::uint32_t TweenManager::Create(SlotKind kind) {
    if (_free.empty())
        AddChunk();
    std::uint32_t index = _free.back();
    _free.pop_back();
    Slot& s = At(index);
    ResetSlot(s);
    s.kind = kind;
    s.alive = true;
    s.playing = true;
    // With a linear ease, Render moves through the waypoints of a shake or punch at an even pace.
    if (kind == SlotKind::Shake || kind == SlotKind::Punch)
        s.ease = Ease::Linear;
    // Every new tween starts as a root. If Insert later gives it a parent, the next Update drops
    // it from this list.
    _roots.push_back(index);
    return index;
}

// Kill raises the generation, so an index and generation kept from a killed tween give null, even
// after the slot holds a new one.
Slot* TweenManager::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= _chunks.size() * ChunkSize)
        return nullptr;
    Slot& s = At(index);
    return s.alive && s.generation == generation ? &s : nullptr;
}

void TweenManager::Free(std::uint32_t index) {
    Slot& s = At(index);
    for (std::uint32_t c = s.cold->firstChild; c != NoSlot;) {
        // The link is read first because the recursive Free resets it.
        std::uint32_t next = At(c).cold->next;
        Free(c);
        c = next;
    }
    ResetSlot(s);
    // Not reusable before the step ends: a later entry of the step's list may still name it.
    (_updating ? _freedDuringStep : _free).push_back(index);
}

void TweenManager::ResetSlot(Slot& s) {
    s.set.Reset();
    SlotCold& cold = *s.cold;
    cold.get.Reset();
    cold.onComplete.Reset();
    cold.onKill.Reset();
    cold.onUpdate.Reset();
    static_cast<SlotColdState&>(cold) = SlotColdState{};
    // The generation outlives the reset so that old references to this slot keep failing in Find.
    // The `cold` link must survive as well, since only AddChunk sets it.
    std::uint32_t generation = s.generation;
    static_cast<SlotState&>(s) = SlotState{};
    s.generation = generation;
}

// Drops every tween without running callbacks. Slots in use get a new generation, which skips 0
// when it wraps, so earlier references no longer match. Walking downwards puts index 0 at the back
// of the free list, to be handed out first.
void TweenManager::Clear() {
    _roots.clear();
    _free.clear();
    _freedDuringStep.clear();
    for (std::size_t i = _chunks.size() * ChunkSize; i-- > 0;) {
        Slot& s = At(static_cast<std::uint32_t>(i));
        if (s.kind != SlotKind::Free) {
            ResetSlot(s);
            s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
        }
        _free.push_back(static_cast<std::uint32_t>(i));
    }
}

// [SECTION] The frame step

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A callback that calls back into Update returns here, since a nested pass would compact
    // `_roots` while the outer one is still reading it.
    if (_updating)
        return;
    _updating = true;
    // One pass: each root advances, then is kept or reclaimed. A slot reclaimed here has no callable left
    // that could run during the rest of the pass (it was killed, and nothing of a killed tween runs), and it
    // is reused only after the pass.
    const std::size_t count = _roots.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Read by position each time: a callback may create a tween, and that push can move the
        // list's storage.
        const std::uint32_t index = _roots[i];
        Slot& s = At(index);
        if (s.alive && s.parent == NoSlot) {
            if (s.hasTarget && !s.target)
                // The target is gone: its callbacks would reach a destroyed object, so none run.
                Kill(index, false);
            else if (s.playing)
                Advance(index, s.unscaled ? unscaledDelta : scaledDelta);
        }
        // Checked afresh because Kill or Advance may just have ended the tween. Slots with a
        // parent are neither kept nor freed here; the parent's Free reclaims them.
        if (!s.alive) {
            if (s.kind != SlotKind::Free && s.parent == NoSlot)
                Free(index);
        } else if (s.parent == NoSlot) {
            _roots[kept++] = index;
        }
    }
    // Tweens made during the pass start on the next one; those killed meanwhile go then.
    for (std::size_t i = count; i < _roots.size(); ++i)
        _roots[kept++] = _roots[i];
    _roots.resize(kept);
    _free.insert(_free.end(), _freedDuringStep.begin(), _freedDuringStep.end());
    _freedDuringStep.clear();
    _updating = false;
}

// [SECTION] Rendering a tween: start-up values, shake directions, path waypoints

void TweenManager::Startup(Slot& s) {
    // Start values are read when the tween first plays, after its delay, not when it is made. It
    // therefore begins from whatever value the getter returns at that moment.
    s.started = true;
    if (s.kind == SlotKind::Sequence || s.kind == SlotKind::Callback || !s.cold->get)
        return;
    float current[4] = {};
    s.cold->get(current);
    if (s.valueKind == ValueKind::Rotation) {
        Engine::Quaternion q(current[0], current[1], current[2], current[3]);
        s.cold->fromRotation = q;
        Engine::Vector3 euler = q.EulerAngles();
        s.from[0] = euler.x;
        s.from[1] = euler.y;
        s.from[2] = euler.z;
        s.cold->toRotation = Engine::Quaternion::Euler(s.cold->end[0], s.cold->end[1], s.cold->end[2]);
        // From 30 degrees, an end of 90 gives a change of 60, or of 90 when relative.
        for (int i = 0; i < 3; ++i)
            s.change[i] = s.cold->relative ? s.cold->end[i] : s.cold->end[i] - s.from[i];
        return;
    }
    for (int i = 0; i < 4; ++i) {
        s.from[i] = current[i];
        s.change[i] = s.cold->relative ? s.cold->end[i] : s.cold->end[i] - current[i];
    }
}

void TweenManager::ShakeDirection(Slot& s, int step) {
    // Directions can only be produced in order, so asking for step 3 with step 5 cached restarts
    // from the seed and walks forward again. The same seed and draws give the same direction for
    // step 3.
    if (s.cold->cachedStep < 1 || step < s.cold->cachedStep) {
        s.cold->cachedRng = s.cold->seed;
        Engine::Vector3 d = OnSphere(s.cold->cachedRng);
        s.cold->cachedDirection[0] = d.x;
        s.cold->cachedDirection[1] = d.y;
        s.cold->cachedDirection[2] = d.z;
        s.cold->cachedStep = 1;
    }
    while (s.cold->cachedStep < step) {
        // Each new direction is the reverse of the last, turned by up to `randomness` degrees.
        Engine::Vector3 last(s.cold->cachedDirection[0], s.cold->cachedDirection[1], s.cold->cachedDirection[2]);
        Engine::Vector3 axis = Engine::Vector3::Cross(last, OnSphere(s.cold->cachedRng));
        // The cross product vanishes when the random vector is parallel to the last direction. The
        // fallback crosses with the X axis, or with Y when the last direction lies close to X, so
        // an axis to turn around remains.
        if (axis.SqrMagnitude() < 1e-8f)
            axis = Engine::Vector3::Cross(last,
                                          std::fabs(last.x) < 0.9f ? Engine::Vector3::Right() : Engine::Vector3::Up());
        float angle = (2.0f * UnitRng(s.cold->cachedRng) - 1.0f) * s.cold->randomness;
        Engine::Vector3 d = Engine::Quaternion::AngleAxis(angle, axis.Normalized()) * (-last);
        // Normalizing at each step keeps rounding errors from building up along the chain of
        // directions.
        d = d.Normalized();
        s.cold->cachedDirection[0] = d.x;
        s.cold->cachedDirection[1] = d.y;
        s.cold->cachedDirection[2] = d.z;
        ++s.cold->cachedStep;
    }
}

void TweenManager::Waypoint(Slot& s, int step, int steps, float* out) {
    out[0] = out[1] = out[2] = 0.0f;
    // The first and last waypoints are zero, so a shake or punch begins and ends at its start
    // value.
    if (step <= 0 || step >= steps)
        return;
    if (s.kind == SlotKind::Punch) {
        // With 5 steps, step 1 has the full strength, step 2 has 3/4 of it times the negative
        // elasticity, and step 3 has 2/4 in the original direction.
        float amount = static_cast<float>(steps - step) / static_cast<float>(steps - 1);
        float sign = step % 2 == 1 ? 1.0f : -s.cold->elasticity;
        for (int i = 0; i < 3; ++i)
            out[i] = s.cold->strength[i] * amount * sign;
        return;
    }
    ShakeDirection(s, step);
    // Fading divides by `steps`, so unlike a punch the first waypoint is already reduced: with 5
    // steps it has 4/5 of the strength.
    float fade = s.cold->fadeOut ? static_cast<float>(steps - step) / static_cast<float>(steps) : 1.0f;
    for (int i = 0; i < 3; ++i)
        out[i] = s.cold->cachedDirection[i] * s.cold->strength[i] * fade;
}

// The caller must make sure that the duration is above zero, since it is the divisor. Only the
// time fraction is clamped; the eased result is used as it comes, even outside 0 to 1.
inline void TweenManager::RenderFloats(Slot& s, float timeline) {
    if (!s.set)
        return;
    const float e = Evaluate(s.ease, Engine::Mathf::Clamp01(timeline / s.duration), s.overshoot, s.amplitude, s.period);
    float value[4] = {};
    for (int i = 0; i < s.dims; ++i)
        value[i] = s.from[i] + s.change[i] * e;
    if (s.snapping)
        for (int i = 0; i < s.dims; ++i)
            value[i] = std::round(value[i]);
    s.set(value);
}

void TweenManager::Render(Slot& s, float timeline) {
    if (!s.set)
        return;
    if (s.kind == SlotKind::Value && s.valueKind == ValueKind::Floats && s.duration > 0.0f) {
        RenderFloats(s, timeline);
        return;
    }
    // `timeline` is a time within one loop, already mirrored for a backward yoyo pass. A tween of
    // zero length is drawn at its end, which also avoids dividing by zero.
    float t = s.duration > 0.0f ? Engine::Mathf::Clamp01(timeline / s.duration) : 1.0f;
    float e = Evaluate(s.ease, t, s.overshoot, s.amplitude, s.period);
    float value[4] = {};
    if (s.kind == SlotKind::Shake || s.kind == SlotKind::Punch) {
        int steps = Segments(s);
        float position = Engine::Mathf::Clamp01(e) * static_cast<float>(steps);
        // With 4 steps and an eased value of 0.6 the position is 2.4: waypoint 2, blended 0.4
        // towards waypoint 3. At the very end the step is held at `steps - 1` with a blend of 1,
        // so the last waypoint is reached without going past it.
        int step = std::min(static_cast<int>(position), steps - 1);
        float f = position - static_cast<float>(step);
        float a[3];
        float b[3];
        Waypoint(s, step, steps, a);
        Waypoint(s, step + 1, steps, b);
        for (int i = 0; i < 3; ++i)
            value[i] = s.from[i] + a[i] + (b[i] - a[i]) * f;
    } else if (s.valueKind != ValueKind::Rotation) {
        for (int i = 0; i < s.dims; ++i)
            value[i] = s.from[i] + s.change[i] * e;
    }
    if (s.valueKind == ValueKind::Rotation) {
        Engine::Quaternion q;
        // A slerp knows only the two orientations, so it cannot express full turns. The other
        // cases blend Euler angles, where a change of 720 really turns twice.
        if (s.kind == SlotKind::Value && s.cold->rotateMode == RotateMode::Fast && !s.cold->relative)
            q = Engine::Quaternion::SlerpUnclamped(s.cold->fromRotation, s.cold->toRotation, e);
        else if (s.kind == SlotKind::Value)
            q = Engine::Quaternion::Euler(s.from[0] + s.change[0] * e, s.from[1] + s.change[1] * e,
                                          s.from[2] + s.change[2] * e);
        else
            q = Engine::Quaternion::Euler(value[0], value[1], value[2]);
        value[0] = q.x;
        value[1] = q.y;
        value[2] = q.z;
        value[3] = q.w;
    } else if (s.snapping) {
        for (int i = 0; i < s.dims; ++i)
            value[i] = std::round(value[i]);
    }
    s.set(value);
}

// An endless tween counts as one loop here, so the result stays finite; a duration of 2 with 3
// loops gives 6.
float TweenManager::FullDuration(const Slot& s) const {
    if (s.kind == SlotKind::Callback)
        return 0.0f;
    return s.duration * static_cast<float>(std::max(1, s.loops));
}

// A yoyo with an even number of loops finishes back at its start: 2 loops end at 0, 3 loops at the
// full duration.
float TweenManager::FinalTimeline(const Slot& s) const {
    return s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0 ? 0.0f : s.duration;
}

// [SECTION] Advancing, finishing and looping

float TweenManager::Duration(std::uint32_t index, bool withLoops) {
    Slot& s = At(index);
    if (!withLoops)
        return s.duration;
    if (s.loops < 0)
        return std::numeric_limits<float>::infinity();
    return s.duration * static_cast<float>(s.loops);
}

void TweenManager::Advance(std::uint32_t index, float delta) {
    Slot& s = At(index);
    // Taken before any callback can run. Kill changes the generation, so a tween ended by its own
    // setter or callback is recognised afterwards.
    const Guard guard{index, s.generation};
    // Most steps: a started value tween that stays inside its current loop. The state is written before the
    // setter runs; a setter that kills the tween leaves nothing else to run.
    if (s.kind == SlotKind::Value && s.valueKind == ValueKind::Floats && s.delayDone && s.started &&
        s.passPos + delta < s.duration) {
        s.passPos += delta;
        s.passFresh = false;
        const bool backward = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
        RenderFloats(s, backward ? s.duration - s.passPos : s.passPos);
        if (Holds(guard))
            RunUpdateCallback(s);
        return;
    }
    if (!s.delayDone) {
        s.cold->delayLeft -= delta;
        if (s.cold->delayLeft > 0.0f)
            return;
        // Time beyond the delay is not lost: with 0.1 left and a step of 0.25, the remaining 0.15
        // plays at once.
        delta = -s.cold->delayLeft;
        s.cold->delayLeft = 0.0f;
        s.delayDone = true;
    }
    if (!s.started)
        Startup(s);
    // A zero-length tween finishes in its first step whatever its loop count, because the loop
    // below could make no progress through an endless one and divides by the duration.
    if (s.duration <= 0.0f) {
        float final = FinalTimeline(s);
        if (s.kind == SlotKind::Sequence)
            Sweep(index, 0.0f, final, true, true, guard);
        else
            Render(s, final);
        if (Holds(guard))
            Finish(index);
        return;
    }
    int passes = 0;
    for (;;) {
        const float d = s.duration;
        const bool backward = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
        const float newPos = s.passPos + delta;
        // Each round plays to the end of the current loop at most. With a duration of 1, a
        // position of 0.8 and a step of 0.5, this round stops at 1 and the next loop gets the
        // other 0.3.
        const bool ends = newPos >= d;
        const float to = ends ? d : newPos;
        const float fromTimeline = backward ? d - s.passPos : s.passPos;
        const float toTimeline = backward ? d - to : to;
        if (s.kind == SlotKind::Sequence)
            Sweep(index, fromTimeline, toTimeline, s.passFresh, true, guard);
        else
            Render(s, toTimeline);
        // A setter or callback may have killed the tween, and then its position and loop count
        // must not be touched any more.
        if (!Holds(guard))
            return;
        s.passFresh = false;
        s.passPos = to;
        if (!ends)
            break;
        delta = newPos - d;
        ++s.completedLoops;
        if (s.loops >= 0 && s.completedLoops >= s.loops) {
            Finish(index);
            return;
        }
        s.passPos = 0.0f;
        s.passFresh = true;
        if (++passes >= MaxPassesPerStep && s.loops < 0) {
            // Skip whole loops (an even number for yoyo, to keep the direction) instead of playing each.
            auto skip = static_cast<int>(std::floor(delta / d));
            if (s.loopType == LoopType::Yoyo)
                skip -= skip % 2;
            s.completedLoops += skip;
            delta -= static_cast<float>(skip) * d;
            passes = 0;
        }
    }
    // Reached only while the tween goes on; the step that finishes it runs the complete and kill
    // callbacks instead.
    RunUpdateCallback(s);
}

void TweenManager::RunUpdateCallback(Slot& s) {
    if (s.hasUpdate)
        Engine::CallbackGuard::Run(s.target.Get(), "a tween's update callback", [&s] { s.cold->onUpdate(); });
}

void TweenManager::Finish(std::uint32_t index) {
    Slot& s = At(index);
    std::uint32_t generation = s.generation;
    if (s.cold->onComplete)
        Engine::CallbackGuard::Run(s.target.Get(), "a tween's complete callback", [&s] { s.cold->onComplete(); });
    // The complete callback may have killed the tween already. The generation check avoids a
    // second kill, or killing a newer tween in the same slot.
    if (s.alive && s.generation == generation)
        Kill(index, true);
}

// Moves the children from one time of the sequence to another within a single loop, in start order
// when going forward and in reverse when going back. The time `from` counts only with
// `includeFrom`: sweeping 0 to 1 and then 1 to 2 runs a callback placed at 1 once, in the first
// sweep.
void TweenManager::Sweep(std::uint32_t index, float from, float to, bool includeFrom, bool callbacks,
                         const Guard& guard) {
    Slot& q = At(index);
    const bool forward = to >= from;
    for (std::uint32_t c = forward ? q.cold->firstChild : q.cold->lastChild; c != NoSlot;) {
        Slot& child = At(c);
        const std::uint32_t following = forward ? child.cold->next : child.cold->prev;
        const float start = child.cold->start;
        const float end = start + FullDuration(child);
        if (child.kind != SlotKind::Callback) {
            const bool touched = forward ? start <= to && end >= from : start <= from && end >= to;
            if (touched) {
                // Clamping to the child's span makes a large step land exactly on its edge: a
                // child from 1 to 3 under a sweep from 2.5 to 4 goes from 1.5 to 2 in local time.
                const float fromLocal = Engine::Mathf::Clamp(from - start, 0.0f, end - start);
                const float toLocal = Engine::Mathf::Clamp(to - start, 0.0f, end - start);
                // Tells a nested sequence that it is entered at its edge, so that callbacks lying
                // exactly on that edge are run as well.
                const bool entering = forward ? from < start || (includeFrom && from <= start)
                                              : from > end || (includeFrom && from >= end);
                GotoChild(c, fromLocal, toLocal, entering, callbacks, guard);
                if (!Holds(guard))
                    return;
            }
        }
        // A child tween's complete callback runs only when its end is passed going forward. A
        // callback entry has no length, so its end is its own time, and it runs in both
        // directions.
        if (callbacks && child.cold->onComplete && (forward || child.kind == SlotKind::Callback)) {
            const bool crossed = forward ? (from < end && end <= to) || (includeFrom && end == from)
                                         : (to <= end && end < from) || (includeFrom && end == from);
            if (crossed && (!child.hasTarget || child.target)) {
                Engine::CallbackGuard::Run(child.target.Get(), "a sequence callback",
                                           [&child] { child.cold->onComplete(); });
                if (!Holds(guard))
                    return;
            }
        }
        c = following;
    }
}

void TweenManager::GotoChild(std::uint32_t index, float fromLocal, float toLocal, bool includeFrom, bool callbacks,
                             const Guard& guard) {
    Slot& c = At(index);
    if (c.hasTarget && !c.target)
        return;
    if (!c.started) {
        // Going back over a child that has not started has nothing to undo, and Startup would
        // record the present value as its start.
        if (toLocal < fromLocal)
            return;
        Startup(c);
    }
    const float d = c.duration;
    const int loops = std::max(1, c.loops);
    auto split = [&](float local, int& loop, float& pos) {
        // Local time covers all loops of the child. With a duration of 2 and 3 loops, 5 is loop 2
        // at position 1. The cap makes 6 the end of loop 2 and not the start of a fourth loop.
        loop = d > 0.0f ? std::min(static_cast<int>(std::floor(local / d)), loops - 1) : loops - 1;
        pos = d > 0.0f ? local - static_cast<float>(loop) * d : 0.0f;
    };
    auto timeline = [&](int loop, float pos) { return c.loopType == LoopType::Yoyo && loop % 2 == 1 ? d - pos : pos; };
    int toLoop;
    float toPos;
    split(toLocal, toLoop, toPos);
    // A single tween needs just its final state, so the loops in between are not drawn. A nested
    // sequence is swept loop by loop below, because callbacks inside it may be crossed.
    if (c.kind != SlotKind::Sequence) {
        Render(c, d > 0.0f ? timeline(toLoop, toPos) : FinalTimeline(c));
        return;
    }
    int fromLoop;
    float fromPos;
    split(fromLocal, fromLoop, fromPos);
    const bool forward = toLocal >= fromLocal;
    // With a duration of 2, going from 1 to 5 sweeps 1 to 2, then 0 to 2, then 0 to 1. Later loops
    // include their starting time, as they are entered afresh.
    for (int loop = fromLoop;; loop += forward ? 1 : -1) {
        const float passFrom = loop == fromLoop ? fromPos : (forward ? 0.0f : d);
        const float passTo = loop == toLoop ? toPos : (forward ? d : 0.0f);
        Sweep(index, timeline(loop, passFrom), timeline(loop, passTo), loop == fromLoop ? includeFrom : true, callbacks,
              guard);
        if (!Holds(guard) || loop == toLoop)
            return;
    }
}

// [SECTION] Control: jump to the end, kill, complete, rewind

void TweenManager::JumpToEnd(std::uint32_t index) {
    Slot& s = At(index);
    const Guard guard{index, s.generation};
    // If nothing has played yet, the sweep must include its starting time, or children at that
    // edge would not count as entered.
    const bool untouched = !s.delayDone || (s.passFresh && s.completedLoops == 0);
    if (!s.started)
        Startup(s);
    s.delayDone = true;
    const float final = FinalTimeline(s);
    if (s.kind != SlotKind::Sequence) {
        Render(s, final);
        return;
    }
    const bool backward = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
    const float current = backward ? s.duration - s.passPos : s.passPos;
    // Goes to the end first even when the final state is the start, since this starts the children
    // and a backward sweep passes over those not started. Callbacks inside the sequence stay
    // silent in both sweeps.
    Sweep(index, current, s.duration, untouched, false, guard);
    if (final < s.duration && Holds(guard))
        Sweep(index, s.duration, final, false, false, guard);
}

// Ends a root tween together with its children; a child cannot be killed by itself. The slots are
// only marked here, and a later Update frees them, so the kill callback is still in place to run.
void TweenManager::Kill(std::uint32_t index, bool callbacks) {
    Slot& s = At(index);
    if (!s.alive || s.parent != NoSlot)
        return;
    auto markDead = [this](auto& self, std::uint32_t i) -> void {
        Slot& x = At(i);
        x.alive = false;
        x.playing = false;
        x.generation = x.generation + 1 == 0 ? 1 : x.generation + 1;
        for (std::uint32_t c = x.cold->firstChild; c != NoSlot; c = At(c).cold->next)
            self(self, c);
    };
    // The whole tree is dead before the callback runs, so a callback that kills the same tween
    // again finds nothing to do.
    markDead(markDead, index);
    if (callbacks && s.cold->onKill)
        Engine::CallbackGuard::Run(s.target.Get(), "a tween's kill callback", [&s] { s.cold->onKill(); });
}

void TweenManager::Complete(std::uint32_t index) {
    Slot& s = At(index);
    if (!s.alive || s.parent != NoSlot)
        return;
    std::uint32_t generation = s.generation;
    JumpToEnd(index);
    // A setter called by JumpToEnd may have killed the tween; then its complete callback must not
    // run.
    if (s.alive && s.generation == generation)
        Finish(index);
}

void TweenManager::Rewind(std::uint32_t index) {
    Slot& s = At(index);
    if (!s.alive || s.parent != NoSlot)
        return;
    // A tween that has not started has written nothing, so there is nothing to restore. `started`
    // is left as it is, so a replay uses the start value first read and not a new one.
    if (s.started) {
        if (s.kind == SlotKind::Sequence) {
            const bool backward = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
            const float current = backward ? s.duration - s.passPos : s.passPos;
            Sweep(index, current, 0.0f, false, false, Guard{index, s.generation});
        } else {
            Render(s, 0.0f);
        }
    }
    s.completedLoops = 0;
    s.passPos = 0.0f;
    s.passFresh = true;
    s.delayDone = false;
    s.cold->delayLeft = s.cold->delay;
    // The tween is left paused at its start, with its full delay to wait again once it is resumed.
    s.playing = false;
}

// [SECTION] Sequences: insert and intervals

bool TweenManager::Insert(std::uint32_t sequence, std::uint32_t child, float atTime) {
    Slot& q = At(sequence);
    Slot& c = At(child);
    if (!q.alive || q.kind != SlotKind::Sequence || !c.alive || c.parent != NoSlot || sequence == child)
        return false;
    // Refuses a child that is itself an ancestor of the sequence, as the parent links would then
    // form a cycle.
    for (std::uint32_t p = q.parent; p != NoSlot; p = At(p).parent)
        if (p == child)
            return false;
    // An endless child would give the sequence no finite length, so it plays once.
    if (c.loops < 0)
        c.loops = 1;
    c.parent = sequence;
    // The delay becomes part of the start time: inserted at 1 with a delay of 0.5, the child
    // starts at 1.5. Clearing the delay then keeps it from being counted twice.
    c.cold->start = std::max(0.0f, atTime) + c.cold->delay;
    c.cold->delay = 0.0f;
    c.cold->delayLeft = 0.0f;
    c.delayDone = true;
    c.playing = true;
    std::uint32_t after = q.cold->lastChild;
    // Keeps the list sorted by start time, which Sweep relies on for its order. The strict
    // comparison puts a child after those with an equal start, in the order they were inserted.
    while (after != NoSlot && At(after).cold->start > c.cold->start)
        after = At(after).cold->prev;
    c.cold->prev = after;
    c.cold->next = after == NoSlot ? q.cold->firstChild : At(after).cold->next;
    if (c.cold->next != NoSlot)
        At(c.cold->next).cold->prev = child;
    else
        q.cold->lastChild = child;
    if (after != NoSlot)
        At(after).cold->next = child;
    else
        q.cold->firstChild = child;
    // The duration can only grow here, so time added by AppendInterval is kept.
    q.duration = std::max(q.duration, c.cold->start + FullDuration(c));
    return true;
}

// Adds empty time at the end without moving a child; negative seconds count as zero.
void TweenManager::AppendInterval(std::uint32_t sequence, float seconds) {
    Slot& q = At(sequence);
    if (q.alive && q.kind == SlotKind::Sequence)
        q.duration += std::max(0.0f, seconds);
}

void TweenManager::PrependInterval(std::uint32_t sequence, float seconds) {
    Slot& q = At(sequence);
    if (!q.alive || q.kind != SlotKind::Sequence)
        return;
    seconds = std::max(0.0f, seconds);
    // All children shift by the same amount, so their order stays valid without sorting.
    for (std::uint32_t c = q.cold->firstChild; c != NoSlot; c = At(c).cold->next)
        At(c).cold->start += seconds;
    q.duration += seconds;
    q.cold->lastAppendStart += seconds;
}

// [SECTION] Killing by group: all tweens, a target's tweens

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // The count is fixed up front, so tweens created by callbacks during the loop are spared. Kill
    // leaves `_roots` alone, which keeps the positions valid.
    const std::size_t roots = _roots.size();
    for (std::size_t i = 0; i < roots; ++i) {
        std::uint32_t index = _roots[i];
        Slot& s = At(index);
        if (!s.alive || s.parent != NoSlot)
            continue;
        ++count;
        if (complete)
            Complete(index);
        Kill(index, true);
    }
    return count;
}

int TweenManager::KillTarget(const Engine::Object* target, bool complete) {
    int count = 0;
    const std::size_t roots = _roots.size();
    for (std::size_t i = 0; i < roots; ++i) {
        std::uint32_t index = _roots[i];
        Slot& s = At(index);
        // Without the `hasTarget` test, a null `target` could match tweens that were made without
        // one.
        if (!s.alive || s.parent != NoSlot || !s.hasTarget || s.target.Get() != target)
            continue;
        ++count;
        if (complete)
            Complete(index);
        Kill(index, true);
    }
    return count;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (std::uint32_t index : _roots) {
        const Slot& s = At(index);
        // The list can still hold killed tweens and newly inserted children until the next Update,
        // so both are filtered out. A sequence counts as one, and paused tweens count too.
        count += s.alive && s.parent == NoSlot ? 1 : 0;
    }
    return count;
}

} // namespace Tween
