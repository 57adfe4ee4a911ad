// Animators.
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/time.h"

namespace Engine {
namespace {

std::vector<Animator*>& Live() {
    static std::vector<Animator*> live;
    return live;
}

} // namespace

void Animator::TickAll() {
    const float dt = Time::DeltaTime();
    auto& live = Live();
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i]->GetEnabled())
            live[i]->Tick(dt);
}

const Reflect::Registrar Animator::_registration = Reflect::Class<Animator>("Engine::Animator")
                                                       .Base<Component>()
                                                       .Field("enabled", &Animator::_enabled)
                                                       .Field("controller", &Animator::_controller);

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::EngineAwake() {
    // A controller set as a field (by a loader or a copy) has not yet given the animator its parameters.
    if (_state < 0 && _values.empty())
        if (AnimatorController* controller = _controller.Get())
            SetController(controller);
}

void Animator::SetController(AnimatorController* controller) {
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

void Animator::Enter(int state) {
    _state = state;
    _normalizedTime = 0.0f;
}

void Animator::Tick(float dt) {
    AnimatorController* c = _controller.Get();
    if (!c || _state < 0 || _state >= static_cast<int>(c->states.size()))
        return;
    const AnimatorState& current = c->states[static_cast<std::size_t>(_state)];
    if (current.length > 0.0f)
        _normalizedTime += dt * current.speed / current.length;
    if (!current.loop)
        _normalizedTime = std::min(_normalizedTime, 1.0f);
    for (const AnimatorTransition& t : c->transitions) {
        if (!t.from.empty() && t.from != current.name)
            continue;
        // A transition with neither conditions nor exit time would fire every frame; it never does.
        if (t.conditions.empty() && !t.hasExitTime)
            continue;
        if (t.hasExitTime && _normalizedTime < t.exitTime)
            continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const AnimatorCondition& cond) { return Holds(cond); }))
            continue;
        int target = c->FindState(t.to);
        if (target < 0)
            continue;
        for (const AnimatorCondition& cond : t.conditions)
            if (Value* v = Find(StringToHash(cond.parameter)); v && v->type == AnimatorParameterType::Trigger)
                v->b = false;
        Enter(target);
        return;
    }
}

void Animator::EngineEnable() {
    Live().push_back(this);
}

void Animator::EngineDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

} // namespace Engine
