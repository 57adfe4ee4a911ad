// Instantiation of templates and objects.
#include "platform/engine/resources/instantiate.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/resources/serialized_value.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct Copier {
    std::unordered_map<const Reflect::Object*, Reflect::Object*> map;
    std::vector<std::pair<const Component*, Component*>> components;

    SceneObject* CopyTree(const SceneObject* source, SceneObject* parent) {
        const auto* sourceRect = Reflect::Cast<RectTransform>(source->GetTransform());
        // Brings the anchored position field in step with moves made through the transform since the last layout.
        if (sourceRect)
            sourceRect->AnchoredPosition();
        SceneObject* copy = sourceRect ? SceneObject::CreateWith<RectTransform>(source->GetName(), parent)
                                       : SceneObject::Create(source->GetName(), parent);
        copy->SetTag(source->GetTag());
        copy->SetLayer(source->GetLayer());
        map[source] = copy;
        map[source->GetTransform()] = copy->GetTransform();
        components.emplace_back(source->GetTransform(), copy->GetTransform());
        for (Component* c : source->Components()) {
            if (c == source->GetTransform())
                continue;
            Component* made = copy->AddComponent(c->GetType());
            if (!made) {
                Debug::LogWarning("Instantiate: " + c->GetType().FullName() + " cannot be copied", c);
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c))
                static_cast<Behaviour*>(made)->SetEnabled(b->GetEnabled());
            map[c] = made;
            components.emplace_back(c, made);
        }
        for (Transform* child : source->GetTransform()->Children())
            CopyTree(child->GetSceneObject(), copy);
        copy->SetActive(source->ActiveSelf());
        return copy;
    }

    void CopyFields() {
        auto remap = [this](Reflect::Object* target) -> Reflect::Object* {
            auto it = map.find(target);
            return it == map.end() ? target : it->second;
        };
        for (auto& [source, copy] : components)
            SerializedValue::CopyFields(source, copy, remap);
    }
};

SceneObject* FromTemplate(const ObjectTemplate* original) {
    if (!original || !original->Document()) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    try {
        std::vector<SceneObject*> roots = SceneLoader::Build(*original->Document(), original->File());
        if (roots.size() != 1) {
            for (SceneObject* r : roots)
                Object::DestroyImmediate(r);
            throw LoadError(original->File(), "/objects", "exactly one root object in a template");
        }
        return roots[0];
    } catch (const LoadError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

} // namespace

SceneObject* Instantiate(const ObjectTemplate* original, SceneObject* parent, bool worldPositionStays) {
    WakeBatch batch;
    SceneObject* copy = FromTemplate(original);
    if (copy && parent)
        copy->GetTransform()->SetParent(parent->GetTransform(), worldPositionStays);
    return copy;
}

SceneObject* Instantiate(const ObjectTemplate* original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    WakeBatch batch;
    SceneObject* copy = FromTemplate(original);
    if (!copy)
        return nullptr;
    if (parent)
        copy->GetTransform()->SetParent(parent->GetTransform(), false);
    copy->GetTransform()->SetPositionAndRotation(position, rotation);
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    WakeBatch batch;
    Copier copier;
    Vector3 worldPosition = original->GetTransform()->Position();
    Quaternion worldRotation = original->GetTransform()->Rotation();
    SceneObject* copy = copier.CopyTree(original, nullptr);
    copier.CopyFields();
    Transform* t = copy->GetTransform();
    if (parent) {
        t->SetParent(parent->GetTransform(), false);
        if (worldPositionStays)
            t->SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        t->SetPositionAndRotation(worldPosition, worldRotation);
    }
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    WakeBatch batch;
    SceneObject* copy = Instantiate(original, parent, false);
    if (copy)
        copy->GetTransform()->SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace Engine
