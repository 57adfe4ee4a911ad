// Animators.
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Engine {
namespace {

/// A threshold that is no number (a damaged file) counts as 0, so that the motions' order stays an order.
float Threshold(const AnimatorMotion& motion) {
    // NaN compares false with every number, which would break the strict ordering that
    // std::stable_sort requires in Bind.
    return std::isnan(motion.threshold) ? 0.0f : motion.threshold;
}

// Holds the animators between EngineEnable and EngineDisable. This is separate from the _enabled
// flag, which TickAll checks on each pass.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> live;
    return live;
}

} // namespace

void Animator::TickAll() {
    const float dt = Time::DeltaTime();
    auto& live = Live();
    // Goes by index and rereads the size, so the loop stays valid if the list grows while an
    // animator ticks.
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i]->GetEnabled())
            live[i]->Tick(dt);
}

const Reflect::Registrar Animator::_registration = Reflect::Class<Animator>("Engine::Animator")
                                                       .Base<Component>()
                                                       .Field("enabled", &Animator::_enabled)
                                                       .Field("controller", &Animator::_controller);

// 32-bit FNV-1a over the bytes of the name. The cast to unsigned char keeps the result the same
// whether char is signed or not, and the unsigned multiplication may wrap.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Skips an animator that already has values or a state, because SetController would reset
// parameters set before this call.
void Animator::EngineAwake() {
    // A controller set as a field (by a loader or a copy) has not yet given the animator its parameters.
    if (_state < 0 && _values.empty())
        if (AnimatorController* controller = _controller.Get())
            SetController(controller);
}

void Animator::SetController(AnimatorController* controller) {
    // Must come first: parts moved by the old state go back to rest before the new controller's
    // clips record their rest poses.
    Unbind();
    _controller = controller;
    _values.clear();
    _state = -1;
    _normalizedTime = 0.0f;
    if (!controller)
        return;
    for (const AnimatorParameter& p : controller->parameters)
        _values.push_back(Value{StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    Enter(controller->DefaultStateIndex());
}

// Returns the first match, or null for an unknown id. The pointer goes into _values, so it doesn't
// outlive the next SetController.
Animator::Value* Animator::Find(int id) {
    for (Value& v : _values)
        if (v.id == id)
            return &v;
    return nullptr;
}

const Animator::Value* Animator::Find(int id) const {
    return const_cast<Animator*>(this)->Find(id);
}

void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id); v && v->type == AnimatorParameterType::Float)
        v->f = value;
}
float Animator::GetFloat(int id) const {
    const Value* v = Find(id);
    return v && v->type == AnimatorParameterType::Float ? v->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Find(id); v && v->type == AnimatorParameterType::Int)
        v->i = value;
}
int Animator::GetInteger(int id) const {
    const Value* v = Find(id);
    return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id); v && v->type == AnimatorParameterType::Bool)
        v->b = value;
}
bool Animator::GetBool(int id) const {
    const Value* v = Find(id);
    // Triggers can be read as bools here, although SetBool leaves them alone.
    return v && (v->type == AnimatorParameterType::Bool || v->type == AnimatorParameterType::Trigger) && v->b;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id); v && v->type == AnimatorParameterType::Trigger)
        v->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id); v && v->type == AnimatorParameterType::Trigger)
        v->b = false;
}

const std::string& Animator::CurrentStateName() const {
    // A static empty string, so that the returned reference stays valid when there is no state to
    // name.
    static const std::string none;
    AnimatorController* c = _controller.Get();
    if (!c || _state < 0 || _state >= static_cast<int>(c->states.size()))
        return none;
    return c->states[static_cast<std::size_t>(_state)].name;
}

float Animator::BlendValue() const {
    AnimatorController* c = _controller.Get();
    if (!c || _state < 0 || _state >= static_cast<int>(c->states.size()))
        return 0.0f;
    const std::string& blend = c->states[static_cast<std::size_t>(_state)].blendParameter;
    return blend.empty() ? 0.0f : GetFloat(blend);
}

// An unknown parameter fails the condition in every mode, IfNot and NotEqual included. Ints are
// compared as floats, so one threshold serves both number types.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const Value* v = Find(StringToHash(condition.parameter));
    if (!v)
        return false;
    float number = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return v->b;
    case AnimatorConditionMode::IfNot:
        return !v->b;
    case AnimatorConditionMode::Greater:
        return number > condition.threshold;
    case AnimatorConditionMode::Less:
        return number < condition.threshold;
    case AnimatorConditionMode::Equals:
        return number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return number != condition.threshold;
    }
    return false;
}

// Unbinds before switching, since the next Bind takes the parts' current pose as their rest;
// without this, the last animated pose would become the new rest. Binding itself waits for the
// next Pose.
void Animator::Enter(int state) {
    Unbind();
    _state = state;
    _normalizedTime = 0.0f;
}

// Needs a controller and a valid _state, which Tick checks before Pose gets here. It fills a table
// with one row per moved property and one column per motion in threshold order.
void Animator::Bind() {
    _bound = true;
    const AnimatorState& state = _controller->states[static_cast<std::size_t>(_state)];
    const std::size_t motions = state.motions.size();
    _motionOrder.resize(motions);
    for (std::size_t m = 0; m < motions; ++m)
        _motionOrder[m] = static_cast<int>(m);
    // A stable sort keeps motions with equal thresholds in the controller's order.
    std::stable_sort(_motionOrder.begin(), _motionOrder.end(), [&](int a, int b) {
        return Threshold(state.motions[static_cast<std::size_t>(a)]) <
               Threshold(state.motions[static_cast<std::size_t>(b)]);
    });
    Transform* own = GetTransform();
    // Returns the row for a part and property, adding it on first use. Motions that move the same
    // property share a row, so they blend from one rest value.
    auto bindingOf = [&](Transform* part, AnimatedProperty property) {
        for (std::size_t b = 0; b < _bindings.size(); ++b)
            if (_bindings[b].transform.Get() == part && _bindings[b].property == property)
                return b;
        _bindings.push_back(Binding{
            part, property, property == AnimatedProperty::LocalPosition ? part->LocalPosition() : part->LocalScale(),
            part->LocalRotation()});
        // Adds a row of -1 entries and leaves earlier rows where they were. With 2 motions, a
        // third binding grows the table from 4 to 6 and owns entries 4 and 5.
        _curveOf.resize(_bindings.size() * motions, -1);
        return _bindings.size() - 1;
    };
    for (std::size_t m = 0; m < motions; ++m) {
        const AnimationClip* clip = state.motions[static_cast<std::size_t>(_motionOrder[m])].clip.Get();
        if (!clip)
            continue;
        for (std::size_t c = 0; c < clip->curves.size(); ++c) {
            const AnimationClipCurve& curve = clip->curves[c];
            Transform* part = curve.path.empty() ? own : own->Find(curve.path);
            if (!part)
                continue;
            // If a clip has two curves for the same part and property, the later one wins.
            _curveOf[bindingOf(part, curve.property) * motions + m] = static_cast<int>(c);
        }
    }
}

void Animator::Unbind() {
    for (const Binding& binding : _bindings) {
        Transform* part = binding.transform.Get();
        // A part whose reference now reads null has nothing to restore.
        if (!part)
            continue;
        switch (binding.property) {
        case AnimatedProperty::LocalPosition:
            part->SetLocalPosition(binding.rest);
            break;
        case AnimatedProperty::LocalEulerAngles:
            part->SetLocalRotation(binding.restRotation);
            break;
        case AnimatedProperty::LocalScale:
            part->SetLocalScale(binding.rest);
            break;
        }
    }
    _bindings.clear();
    _curveOf.clear();
    _motionOrder.clear();
    _bound = false;
}

// Writes the pose for the current time: picks one or two neighbouring motions by the blend
// parameter, samples them at the same pass and applies the mix to each bound part's rest value.
void Animator::Pose() {
    const AnimatorState& state = _controller->states[static_cast<std::size_t>(_state)];
    if (state.motions.empty())
        return;
    if (!_bound)
        Bind();
    const std::size_t motions = state.motions.size();
    // The two motions that play and the weight of the second.
    std::size_t first = 0, second = 0;
    float weight = 0.0f;
    // Without a blend parameter, or with a single motion, the motion with the lowest threshold
    // plays alone.
    if (!state.blendParameter.empty() && motions > 1) {
        const float blend = GetFloat(state.blendParameter);
        auto threshold = [&](std::size_t m) {
            return Threshold(state.motions[static_cast<std::size_t>(_motionOrder[m])]);
        };
        // Values beyond either end hold the end motion. Between them, with thresholds 0, 2 and 6
        // and a blend of 3, second stops at 6 and first is 2, so weight is (3 - 2) / (6 - 2) =
        // 0.25. The lower check ensures second moves at least once, so second - 1 can't wrap below
        // 0.
        if (blend >= threshold(motions - 1)) {
            first = second = motions - 1;
        } else if (blend > threshold(0)) {
            while (second + 1 < motions && threshold(second) <= blend)
                ++second;
            first = second - 1;
            const float span = threshold(second) - threshold(first);
            weight = span > 0.0f ? (blend - threshold(first)) / span : 1.0f;
        }
    }
    // Each clip maps the state's pass onto its own length.
    const float pass = state.loop ? _normalizedTime - std::floor(_normalizedTime) : std::min(_normalizedTime, 1.0f);
    // A looping time of 2.25 gives a pass of 0.25, which samples a clip of length 4 at 1 second.
    // Clips of different lengths thus stay in step while they blend.
    auto offset = [&](std::size_t b, std::size_t m) {
        const AnimatedProperty property = _bindings[b].property;
        const int curve = _curveOf[b * motions + m];
        const AnimationClip* clip = state.motions[static_cast<std::size_t>(_motionOrder[m])].clip.Get();
        if (curve < 0 || !clip)
            return AnimationClip::Neutral(property);
        return clip->curves[static_cast<std::size_t>(curve)].Sample(pass * clip->length);
    };
    for (std::size_t b = 0; b < _bindings.size(); ++b) {
        Transform* part = _bindings[b].transform.Get();
        if (!part)
            continue;
        const Binding& binding = _bindings[b];
        Vector3 value = offset(b, first);
        // A property that just one of the two clips moves fades towards neutral: a position offset
        // of 2 at weight 0.25 becomes 1.5. Euler angles are mixed per axis before they become a
        // rotation.
        if (weight > 0.0f)
            value = Vector3::Lerp(value, offset(b, second), weight);
        // Each case starts from the stored rest and not from the part's current value, so offsets
        // don't add up from frame to frame.
        switch (binding.property) {
        case AnimatedProperty::LocalPosition:
            part->SetLocalPosition(binding.rest + value);
            break;
        case AnimatedProperty::LocalEulerAngles:
            part->SetLocalRotation(binding.restRotation * Quaternion::Euler(value));
            break;
        case AnimatedProperty::LocalScale:
            part->SetLocalScale(Vector3::Scale(binding.rest, value));
            break;
        }
    }
}

// Moves time on first, then tests transitions against the new time, then poses, so a state entered
// in this call is posed in the same frame at time 0.
void Animator::Tick(float dt) {
    AnimatorController* c = _controller.Get();
    if (!c || _state < 0 || _state >= static_cast<int>(c->states.size()))
        return;
    const AnimatorState& current = c->states[static_cast<std::size_t>(_state)];
    // With dt 0.5, speed 2 and length 4 the time grows by 0.25. A length of 0 or less leaves the
    // time still and avoids the division.
    if (current.length > 0.0f)
        _normalizedTime += dt * current.speed / current.length;
    // Time stops at 1 here, so an exit time above 1 is reached only in looping states.
    if (!current.loop)
        _normalizedTime = std::min(_normalizedTime, 1.0f);
    // List order is priority: the first transition that passes every test is taken and the rest
    // wait for the next tick.
    for (const AnimatorTransition& t : c->transitions) {
        if (!t.from.empty() && t.from != current.name)
            continue;
        // A transition with neither conditions nor exit time would fire every frame; it never does.
        if (t.conditions.empty() && !t.hasExitTime)
            continue;
        if (t.hasExitTime && _normalizedTime < t.exitTime)
            continue;
        // std::all_of is true for an empty list, so an exit time alone is enough to fire.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const AnimatorCondition& cond) { return Holds(cond); }))
            continue;
        int target = c->FindState(t.to);
        // Comes before the triggers are cleared, so a transition to an unknown state doesn't use
        // them up.
        if (target < 0)
            continue;
        // Clears just the triggers named in this transition's conditions; others stay set.
        for (const AnimatorCondition& cond : t.conditions)
            if (Value* v = Find(StringToHash(cond.parameter)); v && v->type == AnimatorParameterType::Trigger)
                v->b = false;
        // From any state into the one playing: already there. Its triggers are taken all the same, or a trigger
        // set again while there (a second death) would fire the moment the state is left.
        if (t.from.empty() && target == _state)
            continue;
        Enter(target);
        // Stopping here matters, because current still refers to the state just left and further
        // tests would be made against its name.
        break;
    }
    // Checked again because Enter may have changed _state since the check at the top.
    if (_state >= 0 && _state < static_cast<int>(c->states.size()))
        Pose();
}

void Animator::EngineEnable() {
    Live().push_back(this);
}

void Animator::EngineDisable() {
    // Leaves state, time and bindings as they are, and doesn't put the parts back at rest.
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

} // namespace Engine
