// Scene-bound events.
#include "platform/engine/resources/scene_event.h"

#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

// Raises scene-bound events: `Invoke` walks the calls, turns each into a live component with
// `TargetOf`, finds the method by name through reflection and runs it under a guard. The
// registrars expose the call list and its fields to reflection by name. Targets and methods are
// looked up anew on each raise, so nothing found is kept between raises.
struct SceneEventRegistration {
    static inline const Reflect::Registrar call = Reflect::Class<SceneEventCall>("Engine::SceneEventCall")
                                                      .Field("target", &SceneEventCall::target)
                                                      .Field("method", &SceneEventCall::method)
                                                      .Field("targetType", &SceneEventCall::targetType);
    static inline const Reflect::Registrar event =
        Reflect::Class<SceneEvent>("Engine::SceneEvent").Field("calls", &SceneEvent::_calls);
};

namespace {
[[maybe_unused]] const void* keep[] = {&SceneEventRegistration::call, &SceneEventRegistration::event};
}

const Reflect::Method* SceneEvent::FindCallable(const Reflect::Type& type, const std::string& name) {
    std::vector<const Reflect::Method*> methods;
    type.Methods(name, methods);
    // Overloads with parameters are passed over, and the first one without any is returned.
    for (const Reflect::Method* m : methods)
        if (m->parameters.empty())
            return m;
    return nullptr;
}

Component* SceneEvent::TargetOf(const SceneEventCall& call) {
    // A non-empty `targetType` takes precedence: `target` is then ignored even if it is set.
    if (call.targetType.empty())
        return call.target.Get();
    const Reflect::Type* type = Reflect::Type::FindByName(call.targetType);
    if (!type)
        return nullptr;
    std::vector<SceneObject*> roots;
    SceneManager::Roots(roots);
    // When two roots hold a match, the one listed earlier supplies the target.
    for (SceneObject* root : roots)
        if (Component* found = root->GetComponentInChildren(*type, false))
            return found;
    return nullptr;
}

void SceneEvent::Invoke() const {
    // A snapshot: a call may edit this event.
    std::vector<SceneEventCall> calls = _calls;
    for (const SceneEventCall& call : calls) {
        Component* target = TargetOf(call);
        // A call without a target is skipped silently, unlike the missing method below.
        if (!target)
            continue;
        const Reflect::Method* method = FindCallable(target->GetType(), call.method);
        if (!method) {
            Debug::LogError("SceneEvent: " + target->GetType().FullName() + " has no registered method '" +
                                call.method + "' without parameters",
                            target);
            continue;
        }
        // The empty argument list fits because `FindCallable` returns only methods without
        // parameters.
        CallbackGuard::Run(target, call.method, [&] { method->invoke(target, {}); });
    }
}

} // namespace Engine
