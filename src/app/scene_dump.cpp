// Scene dumps.
#include "app/scene_dump.h"

#include <array>

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/serialized_value.h"
#include "platform/engine/ui/rect_transform.h"

namespace App {
namespace {

using nlohmann::json;

// Writes the active scene and the persistent scene as JSON. Each scene is walked depth first into
// one flat list, where the hierarchy shows only in the paths. Every component's fields are written
// by SerializedValue, which is handed Describe to turn object references into short names, so a
// reference does not pull in the whole object it points to. The exception is a data asset without
// a resource path, whose own fields are written in place through the same function.
json Describe(const Reflect::Object* target) {
    if (auto* so = dynamic_cast<const Engine::SceneObject*>(target))
        return json{{"object", so->Path()}};
    // The path alone would not tell the components of one object apart, so the type goes with it.
    if (auto* c = dynamic_cast<const Engine::Component*>(target))
        return json{{"component", c->GetSceneObject()->Path()}, {"type", c->GetType().FullName()}};
    if (auto* a = dynamic_cast<const Engine::DataAsset*>(target)) {
        // A copy made at run time (a renderer's own material) has no file to name: its values are what changed.
        if (a->ResourcePath().empty())
            return json{{"instance", a->GetName()}, {"fields", Engine::SerializedValue::WriteFields(a, Describe)}};
        return json{{"asset", a->ResourcePath()}};
    }
    // Other reflected objects are known only by their text. The target must not be null: a null
    // fails every cast above and would be dereferenced here.
    return json{{"object", target->ToString()}};
}

json Playing(const Engine::Animator& animator) {
    json parameters = json::object();
    // Without a controller the parameters stay an empty object, while state and time are still
    // written.
    if (const Engine::AnimatorController* controller = animator.GetController())
        for (const Engine::AnimatorParameter& p : controller->parameters) {
            // The animator's getters take the name's hash, while the JSON keeps the readable name
            // as its key.
            const int id = Engine::Animator::StringToHash(p.name);
            switch (p.type) {
            case Engine::AnimatorParameterType::Float:
                parameters[p.name] = animator.GetFloat(id);
                break;
            case Engine::AnimatorParameterType::Int:
                parameters[p.name] = animator.GetInteger(id);
                break;
            case Engine::AnimatorParameterType::Bool:
            // A trigger is read as a bool, so it shows whether it is set at the moment of the
            // dump.
            case Engine::AnimatorParameterType::Trigger:
                parameters[p.name] = animator.GetBool(id);
                break;
            }
        }
    return json{{"state", animator.CurrentStateName()},
                {"normalizedTime", animator.NormalizedTime()},
                {"parameters", std::move(parameters)}};
}

// Appends the object before its children, so a parent comes ahead of its descendants in the list.
// Inactive objects are included, with their flags telling them apart.
void AddObjects(const Engine::SceneObject* obj, json& out) {
    json entry{{"path", obj->Path()},
               {"activeSelf", obj->ActiveSelf()},
               {"activeInHierarchy", obj->ActiveInHierarchy()},
               {"tag", obj->GetTag()},
               {"layer", obj->GetLayer()}};
    // Where a UI object is on the screen, in pixels from the bottom-left: what tests of pictures look for.
    if (auto* rt = dynamic_cast<const Engine::RectTransform*>(obj->GetTransform())) {
        const Engine::Rect r = rt->ScreenRect();
        entry["screenRect"] = {r.x, r.y, r.width, r.height};
        // A turned rect's rectangle above is its upright bounds; its corners say where it really is.
        std::array<Engine::Vector2, 4> corners;
        rt->ScreenCorners(corners);
        // In an upright rect, corners 0 and 1 share their x and corners 0 and 3 share their y.
        // Corners (0,0), (0,10), (20,10), (20,0) add nothing; moving corner 1 to (3,10) adds the
        // list. The comparison is exact, so even a tiny tilt counts.
        if (corners[0].x != corners[1].x || corners[0].y != corners[3].y) {
            json turned = json::array();
            for (const Engine::Vector2& c : corners)
                turned.push_back({c.x, c.y});
            entry["screenCorners"] = std::move(turned);
        }
    }
    json components = json::array();
    for (const Engine::Component* c : obj->Components()) {
        json comp{{"type", c->GetType().FullName()}};
        // Only behaviours can be switched on and off; for other components the key is left out.
        if (auto* b = dynamic_cast<const Engine::Behaviour*>(c))
            comp["enabled"] = b->GetEnabled();
        comp["fields"] = Engine::SerializedValue::WriteFields(c, Describe);
        // An animator's play state is not a field: what it plays, how far, and its parameters' values.
        if (auto* animator = dynamic_cast<const Engine::Animator*>(c))
            comp["playing"] = Playing(*animator);
        components.push_back(std::move(comp));
    }
    entry["components"] = std::move(components);
    // The entry is moved away here, so nothing below may read it; the recursion needs only the
    // object and the list.
    out.push_back(std::move(entry));
    for (const Engine::Transform* child : obj->GetTransform()->Children())
        AddObjects(child->GetSceneObject(), out);
}

json SceneJson(const Engine::Scene& scene) {
    json objects = json::array();
    for (const Engine::SceneObject* root : scene.RootObjects())
        AddObjects(root, objects);
    return json{{"name", scene.GetName()}, {"buildIndex", scene.BuildIndex()}, {"objects", std::move(objects)}};
}

} // namespace

json SceneDump::Capture() {
    // The active scene is named in the header and also dumped in full as the first of the two
    // scenes; the persistent one follows even when it holds no objects.
    const Engine::Scene& active = Engine::SceneManager::GetActiveScene();
    return json{{"activeScene", {{"name", active.GetName()}, {"buildIndex", active.BuildIndex()}}},
                {"scenes", json::array({SceneJson(active), SceneJson(Engine::SceneManager::PersistentScene())})}};
}

} // namespace App
