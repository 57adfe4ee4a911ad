// Animator controller assets: parameters, named states with an optional blend, and transitions between them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

/// One clip of a state and the value of the state's blend parameter at which it plays alone.
struct AnimatorMotion {
    Ref<AnimationClip> clip;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    /// Seconds for one pass at speed 1.
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = true;
    /// A float parameter whose value blends the state's motions; empty for none.
    std::string blendParameter;
    /// The clips the state plays, by rising threshold: the blend value mixes the two whose thresholds enclose it
    /// (the first below them all, the last above). Without a blend parameter the first clip plays alone.
    std::vector<AnimatorMotion> motions;
};

struct AnimatorCondition {
    std::string parameter;
    /// If / IfNot test bools and triggers; the others compare floats and ints with `threshold`.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    /// Empty: from any state but the target itself (there it only takes its triggers).
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the source state at which the transition may fire.
    float exitTime = 1.0f;
};

class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// Name of the state entered first; the first state when empty.
    std::string defaultState;
    /// Tried in order; the first that holds fires.
    std::vector<AnimatorTransition> transitions;

    /// Index into `states`, or -1.
    int FindState(const std::string& name) const;
    int DefaultStateIndex() const;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Engine
