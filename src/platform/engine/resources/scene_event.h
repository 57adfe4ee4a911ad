// Scene-bound events: lists of (target component, method name) set in data files.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace Engine {

/// One call of a scene-bound event; the method is a zero-argument method registered with the target's type.
struct SceneEventCall {
    Ref<Component> target;
    std::string method;
    /// Instead of `target`: a registered type name, the call going to the scene's first active component of that
    /// type when the event is raised. A template spawned during play cannot reference the scene it lands in.
    std::string targetType;
};

class SceneEvent {
public:
    /// Calls every live target in order; a call whose method is not registered logs an error and is skipped.
    void Invoke() const;
    void AddCall(Component* target, std::string method) {
        _calls.push_back({Ref<Component>(target), std::move(method)});
    }
    const std::vector<SceneEventCall>& Calls() const { return _calls; }

    /// The zero-argument method `name` of the target's type (bases included), or null.
    static const Reflect::Method* FindCallable(const Reflect::Type& type, const std::string& name);
    /// Where the call goes now: its target, or the scene's first active component of its target type; null if none.
    static Component* TargetOf(const SceneEventCall& call);

private:
    friend struct SceneEventRegistration;
    std::vector<SceneEventCall> _calls;
};

} // namespace Engine
