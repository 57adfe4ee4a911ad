// Animator controller assets.
#include "platform/engine/animation/animator_controller.h"

namespace Engine {
namespace {

// Describes animator assets to the reflection system by pairing text names with enum values and
// struct members, and resolves state names to list positions. The registrars are namespace-scope
// constants, so they are set up during static initialisation. States, parameters and transitions
// refer to one another by name; FindState turns a state name into an index, and DefaultStateIndex
// builds on it to choose the state entered first.
const Reflect::Registrar parameterType = Reflect::Class<AnimatorParameterType>("Engine::AnimatorParameterType")
                                             .Value("Float", AnimatorParameterType::Float)
                                             .Value("Int", AnimatorParameterType::Int)
                                             .Value("Bool", AnimatorParameterType::Bool)
                                             .Value("Trigger", AnimatorParameterType::Trigger);
const Reflect::Registrar conditionMode = Reflect::Class<AnimatorConditionMode>("Engine::AnimatorConditionMode")
                                             .Value("If", AnimatorConditionMode::If)
                                             .Value("IfNot", AnimatorConditionMode::IfNot)
                                             .Value("Greater", AnimatorConditionMode::Greater)
                                             .Value("Less", AnimatorConditionMode::Less)
                                             .Value("Equals", AnimatorConditionMode::Equals)
                                             .Value("NotEqual", AnimatorConditionMode::NotEqual);
const Reflect::Registrar parameter = Reflect::Class<AnimatorParameter>("Engine::AnimatorParameter")
                                         .Field("name", &AnimatorParameter::name)
                                         .Field("type", &AnimatorParameter::type)
                                         .Field("defaultFloat", &AnimatorParameter::defaultFloat)
                                         .Field("defaultInt", &AnimatorParameter::defaultInt)
                                         .Field("defaultBool", &AnimatorParameter::defaultBool);
const Reflect::Registrar motion = Reflect::Class<AnimatorMotion>("Engine::AnimatorMotion")
                                      .Field("clip", &AnimatorMotion::clip)
                                      .Field("threshold", &AnimatorMotion::threshold);
// blendParameter holds a parameter's name, not a pointer or index, so renaming that parameter
// means changing this text as well.
const Reflect::Registrar state = Reflect::Class<AnimatorState>("Engine::AnimatorState")
                                     .Field("name", &AnimatorState::name)
                                     .Field("length", &AnimatorState::length)
                                     .Field("speed", &AnimatorState::speed)
                                     .Field("loop", &AnimatorState::loop)
                                     .Field("blendParameter", &AnimatorState::blendParameter)
                                     .Field("motions", &AnimatorState::motions);
const Reflect::Registrar condition = Reflect::Class<AnimatorCondition>("Engine::AnimatorCondition")
                                         .Field("parameter", &AnimatorCondition::parameter)
                                         .Field("mode", &AnimatorCondition::mode)
                                         .Field("threshold", &AnimatorCondition::threshold);
// from and to hold state names, so reordering the states leaves a transition intact, while
// renaming a state breaks the match until these texts change too.
const Reflect::Registrar transition = Reflect::Class<AnimatorTransition>("Engine::AnimatorTransition")
                                          .Field("from", &AnimatorTransition::from)
                                          .Field("to", &AnimatorTransition::to)
                                          .Field("conditions", &AnimatorTransition::conditions)
                                          .Field("hasExitTime", &AnimatorTransition::hasExitTime)
                                          .Field("exitTime", &AnimatorTransition::exitTime);

} // namespace

// The quoted names are independent of the C++ identifiers: renaming a member leaves its registered
// name as it was unless the string is edited too.
const Reflect::Registrar AnimatorController::_registration =
    Reflect::Class<AnimatorController>("Engine::AnimatorController")
        .Base<DataAsset>()
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("transitions", &AnimatorController::transitions);

// Linear search with an exact, case-sensitive match. With duplicate names the earliest wins: for
// states Idle, Run, Run, looking up Run gives 1 and the third state cannot be reached by name. The
// index holds only while the list keeps its order.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    // Must come first, because the fallback to 0 below would otherwise name an element of an empty
    // list.
    if (states.empty())
        return -1;
    // The empty name is handled before the search because a state may itself be unnamed: with
    // states Idle and "", searching for "" would give 1 instead of 0.
    int found = defaultState.empty() ? 0 : FindState(defaultState);
    // A default name that matches no state falls back to the first one, so -1 comes back only for
    // an empty list.
    return found < 0 ? 0 : found;
}

} // namespace Engine
