// Instantiation of templates and objects.
#include "platform/engine/resources/instantiate.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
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

/// How many template copies may be made inside one another (counting copies made by what a copy runs).
constexpr int MaxTemplateNesting = 32;

/// The chain of template copies an instance came from: its own template, then the one whose copy made it, ...
struct Origin {
    std::string file;
    std::shared_ptr<const Origin> maker;
    int depth = 1;
};

/// Instance roots made from templates, by object; entries of destroyed objects are dropped as the map grows.
struct Origins {
    std::unordered_map<const SceneObject*, std::pair<Ref<SceneObject>, std::shared_ptr<const Origin>>> byRoot;
    std::size_t pruneAt = 64;

    std::shared_ptr<const Origin> Of(const SceneObject* object) {
        auto it = byRoot.find(object);
        if (it == byRoot.end())
            return nullptr;
        if (it->second.first.Get() != object) {
            byRoot.erase(it);
            return nullptr;
        }
        return it->second.second;
    }
    /// The origin of the nearest instance root at or above `object`.
    std::shared_ptr<const Origin> Nearest(const SceneObject* object) {
        for (; object;
             object = object->GetTransform()->Parent() ? object->GetTransform()->Parent()->GetSceneObject() : nullptr)
            if (auto origin = Of(object))
                return origin;
        return nullptr;
    }
    void Set(SceneObject* root, std::shared_ptr<const Origin> origin) {
        if (!origin)
            return;
        if (byRoot.size() >= pruneAt) {
            std::erase_if(byRoot, [](const auto& entry) { return entry.second.first.Get() != entry.first; });
            pruneAt = std::max<std::size_t>(64, byRoot.size() * 2);
        }
        byRoot[root] = {Ref<SceneObject>(root), std::move(origin)};
    }
};

Origins& TheOrigins() {
    static Origins origins;
    static const bool resetHook = [] {
        Runtime::AddResetHook([] { origins.byRoot.clear(); });
        return true;
    }();
    (void)resetHook;
    return origins;
}

/// The copy that asks for a new one: the one holding the component whose callback runs. Code outside every
/// callback (the program, a test) nests nothing, wherever it puts the copy.
std::shared_ptr<const Origin> MakerOrigin() {
    const Component* running = Runtime::RunningComponent();
    return running && running->GetSceneObject() ? TheOrigins().Nearest(running->GetSceneObject()) : nullptr;
}

/// Null when copying `file` from within `maker` would nest it in itself or too deep (the error is logged).
std::shared_ptr<const Origin> NewOrigin(const std::string& file, std::shared_ptr<const Origin> maker) {
    std::string chain = file;
    bool recursive = false;
    for (const Origin* o = maker.get(); o; o = o->maker.get()) {
        chain = o->file + " -> " + chain;
        recursive |= o->file == file;
    }
    if (recursive || (maker && maker->depth >= MaxTemplateNesting)) {
        Debug::LogError("Instantiate: " + file +
                        (recursive
                             ? " would be copied inside a copy of itself"
                             : " would nest more than " + std::to_string(MaxTemplateNesting) + " templates deep") +
                        " (" + chain + "); nothing was made");
        return nullptr;
    }
    auto origin = std::make_shared<Origin>();
    origin->file = file;
    origin->depth = maker ? maker->depth + 1 : 1;
    origin->maker = std::move(maker);
    return origin;
}

SceneObject* FromTemplate(const ObjectTemplate* original) {
    try {
        // A template's file is read on its first copy, so a damaged one is found here.
        const nlohmann::json* document = original ? original->Document() : nullptr;
        if (!document) {
            Debug::LogError("Instantiate: the template is null");
            return nullptr;
        }
        std::shared_ptr<const Origin> origin = NewOrigin(original->File(), MakerOrigin());
        if (!origin)
            return nullptr;
        std::vector<SceneObject*> roots = SceneLoader::Build(*document, original->File());
        if (roots.size() != 1) {
            for (SceneObject* r : roots)
                Object::DestroyImmediate(r);
            throw LoadError(original->File(), "/objects", "exactly one root object in a template");
        }
        // Recorded before the copy wakes, so what it runs on waking is already inside it.
        TheOrigins().Set(roots[0], std::move(origin));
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
    // A copy of a template's copy carries its chain, so a copy made by what it runs is still caught.
    TheOrigins().Set(copy, TheOrigins().Nearest(original));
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
