// The pool of tween slots and the frame step that advances them; used through Tweens, Handle and Sequence.
// Internal to the platform (a detail/ header): game code and the libraries never include it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/tween/inline_function.h"
#include "platform/tween/penner.h"

namespace Tween {

/// Restart jumps back to the start at every loop; Yoyo plays every other loop backwards.
enum class LoopType : std::uint8_t { Restart, Yoyo };

/// Fast takes the shortest way to the target rotation; FastBeyond360 turns through the Euler difference, so a
/// target of 720 degrees makes two full turns.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

/// Bytes a getter, setter or callback may capture. Callables live in fixed buffers inside the pooled slots
/// rather than in Engine::Delegate (whose std::function may allocate, and whose identity tweens never need),
/// so starting and killing tweens allocates nothing once the pool is warm.
inline constexpr std::size_t CallableCapacity = 48;

using Reader = InlineFunction<void(float*), CallableCapacity>;
using Writer = InlineFunction<void(const float*), CallableCapacity>;
using Action = InlineFunction<void(), CallableCapacity>;

inline constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;

enum class SlotKind : std::uint8_t { Free, Value, Shake, Punch, Sequence, Callback };

/// How the (up to four) floats a tween reads and writes are interpolated. Rotation tweens read and write a
/// quaternion as x, y, z, w and interpolate Euler angles (or slerp in RotateMode::Fast).
enum class ValueKind : std::uint8_t { Floats, Rotation };

/// What every step of a tween reads, apart from what only starting, finishing, shakes, rotations and sequences
/// need (`SlotCold`). Reset as a whole when the slot is reused.
struct SlotState {
    std::uint32_t generation = 1;
    /// The sequence this tween is nested in.
    std::uint32_t parent = NoSlot;
    Ease ease = DefaultEase;
    SlotKind kind = SlotKind::Free;
    ValueKind valueKind = ValueKind::Floats;
    LoopType loopType = LoopType::Restart;
    std::uint8_t dims = 0;
    bool alive = false;
    bool playing = false;
    bool delayDone = false;
    /// Start values have been read.
    bool started = false;
    bool passFresh = true;
    bool unscaled = false;
    bool snapping = false;
    bool hasTarget = false;
    /// An update callback is set (it lives in the cold part).
    bool hasUpdate = false;

    /// Seconds of one loop.
    float duration = 0.0f;
    /// Seconds into the current loop, counted in the loop's own direction.
    float passPos = 0.0f;
    /// -1 loops forever.
    int loops = 1;
    int completedLoops = 0;
    float overshoot = DefaultOvershoot;
    float amplitude = DefaultAmplitude;
    float period = 0.0f;

    Engine::Ref<Engine::Object> target;

    /// The start values read when the tween starts, and the change from start to end.
    float from[4] = {};
    float change[4] = {};
};

/// The rest of a slot's plain state; reset as a whole when the slot is reused.
struct SlotColdState {
    RotateMode rotateMode = RotateMode::Fast;
    bool relative = false;
    bool fadeOut = true;
    float delay = 0.0f;
    /// Read only until the delay is done.
    float delayLeft = 0.0f;
    /// The target (or the change when relative) as given.
    float end[4] = {};
    Engine::Quaternion fromRotation;
    Engine::Quaternion toRotation;

    // Shakes and punches.
    float strength[3] = {};
    int vibrato = 10;
    float randomness = 90.0f;
    float elasticity = 1.0f;
    std::uint32_t seed = 1;
    int cachedStep = -1;
    std::uint32_t cachedRng = 0;
    float cachedDirection[3] = {};

    // Sequences: children sorted by start time, doubly linked.
    std::uint32_t firstChild = NoSlot;
    std::uint32_t lastChild = NoSlot;
    std::uint32_t next = NoSlot;
    std::uint32_t prev = NoSlot;
    /// Seconds into the parent sequence where this child starts.
    float start = 0.0f;
    /// Start of the last appended child; Join puts the next one there.
    float lastAppendStart = 0.0f;
};

struct SlotCold : SlotColdState {
    Reader get;
    Action onComplete;
    Action onKill;
    Action onUpdate;
};

/// One tween, sequence or sequence callback: the hot part (state and setter) in one array, the cold part in
/// another. A step of a value tween reads the state, the setter's invoker and the first bytes of its capture:
/// the first two cache lines of the slot. Slots live in fixed chunks, so their addresses never change; a slot
/// is reused only after the frame step has reclaimed it, never while one of its callables may run.
struct alignas(64) Slot : SlotState {
    static_assert(sizeof(SlotState) == 96, "the state, the setter's invoker and a small capture fill two lines");
    Writer set;
    /// Its cold part, fixed for the life of the pool.
    SlotCold* cold = nullptr;
};

class TweenManager {
public:
    static TweenManager& Get();

    /// A fresh slot of `kind`, playing, with default options. Registers the frame hooks on first use.
    std::uint32_t Create(SlotKind kind);
    Slot& At(std::uint32_t index) { return _chunks[index / ChunkSize][index % ChunkSize]; }
    const Slot& At(std::uint32_t index) const { return _chunks[index / ChunkSize][index % ChunkSize]; }
    /// The live slot a handle names, or null.
    Slot* Find(std::uint32_t index, std::uint32_t generation);

    /// Advances every root tween: scaled ones by `scaledDelta`, unscaled ones by `unscaledDelta`. Tweens
    /// created during the step start moving on the next one.
    void Update(float scaledDelta, float unscaledDelta);
    /// `Update` by the frame's scaled and unscaled deltas; the frame calls it after the routines.
    static void AdvanceFrame();

    /// Nothing of a killed tween runs afterwards; only its kill callback, when `callbacks`, runs now.
    void Kill(std::uint32_t index, bool callbacks);
    void Complete(std::uint32_t index);
    /// Back to the start values and paused; the delay is played again.
    void Rewind(std::uint32_t index);

    /// Child of a sequence at `atTime` seconds; returns false when `child` cannot be nested.
    bool Insert(std::uint32_t sequence, std::uint32_t child, float atTime);
    void AppendInterval(std::uint32_t sequence, float seconds);
    void PrependInterval(std::uint32_t sequence, float seconds);
    /// One loop, or every loop when `withLoops` (-1 for endless ones).
    float Duration(std::uint32_t index, bool withLoops);

    int KillAll(bool complete);
    int KillTarget(const Engine::Object* target, bool complete);
    int ActiveCount() const;
    /// Makes room for `count` tweens ahead of use.
    void Reserve(std::size_t count);
    /// Frees everything without callbacks (engine reset).
    void Clear();

private:
    static constexpr std::uint32_t ChunkSize = 256;
    /// A frame that jumps over more loops than this skips whole loops at once.
    static constexpr int MaxPassesPerStep = 64;

    TweenManager();
    struct Guard {
        std::uint32_t root;
        std::uint32_t generation;
    };

    void AddChunk();
    void Free(std::uint32_t index);
    void Startup(Slot& s);
    void Advance(std::uint32_t index, float delta);
    void Finish(std::uint32_t index);
    void RunUpdateCallback(Slot& s);
    void Render(Slot& s, float timeline);
    /// `Render` of a value tween of floats with a duration.
    void RenderFloats(Slot& s, float timeline);
    /// Plays a sequence's timeline from `from` to `to` seconds, either way. `includeFrom` when a pass starts at
    /// `from`, so that a callback sitting exactly there runs; stops as soon as `guard`'s root is killed.
    void Sweep(std::uint32_t index, float from, float to, bool includeFrom, bool callbacks, const Guard& guard);
    void GotoChild(std::uint32_t index, float fromLocal, float toLocal, bool includeFrom, bool callbacks,
                   const Guard& guard);
    void JumpToEnd(std::uint32_t index);
    bool Holds(const Guard& guard) { return At(guard.root).generation == guard.generation; }
    float FullDuration(const Slot& s) const;
    float FinalTimeline(const Slot& s) const;
    void Waypoint(Slot& s, int step, int steps, float* out);
    void ShakeDirection(Slot& s, int step);

    /// Empties a slot for reuse; its generation stays.
    void ResetSlot(Slot& s);

    std::vector<std::unique_ptr<Slot[]>> _chunks;
    std::vector<std::unique_ptr<SlotCold[]>> _coldChunks;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _freedDuringStep;
    std::vector<std::uint32_t> _roots;
    bool _updating = false;
};

} // namespace Tween
