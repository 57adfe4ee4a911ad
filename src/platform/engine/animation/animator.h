// Animators: parameters set by the game and a controller's state machine, ticked once per frame; the current
// state's clips pose the parts below the animator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/core/component.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

class Transform;

class Animator final : public Component {
public:
    /// The id of a parameter or state name; stable across runs.
    static int StringToHash(std::string_view name);

    bool GetEnabled() const { return _enabled; }
    /// A disabled animator keeps its state and time until enabled again.
    void SetEnabled(bool enabled) { _enabled = enabled; }

    AnimatorController* GetController() const { return _controller.Get(); }
    /// Resets parameters to the controller's defaults and enters its default state.
    void SetController(AnimatorController* controller);

    /// Unknown parameters and parameters of another type are ignored; getters then return 0 / false.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    /// A trigger stays set until a transition that tests it fires, or until reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const { return Find(id) != nullptr; }

    /// Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// Passes through the current state: 0 at entry, 1 after one length (keeps growing when looping).
    float NormalizedTime() const { return _normalizedTime; }
    /// The current state's blend parameter, or 0 when it has none.
    float BlendValue() const;
    /// Advances by `dt` scaled seconds, fires at most one transition and poses the parts the current state's clips
    /// move; the frame does this for enabled animators. Leaving a state puts the parts its clips moved back at rest.
    void Tick(float dt);
    /// Ticks every enabled animator by the frame's scaled delta; the frame calls it after the routines.
    static void TickAll();

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    struct Value {
        int id = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    Value* Find(int id);
    const Value* Find(int id) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(int state);
    /// Finds the parts the current state's clips move and remembers their rest poses.
    void Bind();
    /// Puts every bound part back at rest and forgets the bindings.
    void Unbind();
    void Pose();

    /// A property of a part that the current state's clips move, and its rest value.
    struct Binding {
        Ref<Transform> transform;
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        Vector3 rest;
        Quaternion restRotation;
    };

    Ref<AnimatorController> _controller;
    bool _enabled = true;
    std::vector<Value> _values;
    int _state = -1;
    float _normalizedTime = 0.0f;
    bool _bound = false;
    std::vector<Binding> _bindings;
    /// The state's motions by rising threshold.
    std::vector<int> _motionOrder;
    /// For binding b and sorted motion m, the index of the clip curve moving it at [b * motions + m], or -1.
    std::vector<int> _curveOf;
};

} // namespace Engine
