// Scene and template documents.
#include "platform/engine/resources/scene_loader.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/application/application.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/detail/object_store.h"
#include "platform/engine/core/layers.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/serialized_value.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {
namespace {

using nlohmann::json;

// Builds scene objects from a scene or template document in two passes. The first walks the
// `objects` tree, creating objects and components, recording ids and reading fields, with one
// `ReadContext` shared by all the reads. The second resolves the references once every id is
// known, so a field may point to an object further down the file. A failed check throws a
// `LoadError` with the JSON pointer of the bad value, and `Build` then destroys the top-level
// objects made so far before passing the error on.
struct Builder {
    ReadContext context;
    // Objects and components share this one set of ids, so a component may not reuse an object's
    // id. `Register` fills it and `ResolveReference` reads it.
    std::map<std::string, Object*> ids;
    /// The top-level objects made so far, destroyed again when the load fails.
    std::vector<SceneObject*> created;
    // The parent passed to `Build`, null when there is none; `BuildObject` compares against it to
    // tell top-level objects from nested ones.
    SceneObject* topParent = nullptr;

    [[noreturn]] void Fail(const std::string& pointer, const std::string& expected) {
        throw LoadError(context.file, pointer, expected);
    }

    // Gives strings and integers one text form: the ids 7 and "7" both become `7`, so they clash
    // within a file, and a `ref` may use either spelling.
    static std::string IdText(const json& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

    void Register(const json& desc, const std::string& pointer, Object* obj) {
        auto it = desc.find("id");
        if (it == desc.end())
            return;
        if (!it->is_string() && !it->is_number_integer())
            Fail(JsonFile::Child(pointer, "id"), "a string or integer id, not " + JsonFile::KindName(*it));
        // `emplace` leaves an existing entry alone and returns false in `second`, so the error
        // points at whichever holder comes later in the walk.
        if (!ids.emplace(IdText(*it), obj).second)
            Fail(JsonFile::Child(pointer, "id"), "an id used once in the file; '" + IdText(*it) + "' is used twice");
    }

    /// Notes the ids of a left-out object, its components and its children.
    void LeaveOut(const json& desc) {
        // Nothing in a left-out subtree is validated, so wrong shapes are passed over instead of
        // failing the load.
        if (!desc.is_object())
            return;
        if (auto id = desc.find("id"); id != desc.end())
            context.leftOutIds.insert(IdText(*id));
        for (const char* list : {"components", "children"})
            if (auto items = desc.find(list); items != desc.end() && items->is_array())
                for (const json& item : *items) {
                    // `list` is a plain character pointer; the view makes this compare the text
                    // and not the addresses. Children recurse, while a component has only its own
                    // id to note.
                    if (list == std::string_view("children"))
                        LeaveOut(item);
                    else if (item.is_object() && item.contains("id"))
                        context.leftOutIds.insert(IdText(item["id"]));
                }
    }

    // Callers check `is_object` first, since on an array `items()` would yield the indices as keys
    // and the error would be misleading.
    void CheckKeys(const json& desc, const std::string& pointer, std::initializer_list<const char*> allowed,
                   const char* what) {
        for (const auto& [key, item] : desc.items()) {
            bool known = false;
            for (const char* a : allowed)
                known = known || key == a;
            if (!known)
                Fail(JsonFile::Child(pointer, key),
                     std::string("one of the keys of ") + what + "; '" + key + "' is not one");
        }
    }

    // Builds one object and, by recursion, its subtree; returns null only for an object that is
    // left out. The transform type has to be settled at creation, so it is read first. The object
    // then exists for its components and children to attach to, and its own transform is filled in
    // before either.
    SceneObject* BuildObject(const json& desc, const std::string& pointer, SceneObject* parent) {
        if (!desc.is_object())
            Fail(pointer, "an object description, not " + JsonFile::KindName(desc));
        CheckKeys(desc, pointer,
                  {"id", "name", "tag", "layer", "active", "transformType", "transform", "components", "children"},
                  "an object (id, name, tag, layer, active, transformType, transform, components, children)");
        // Left out whole, before anything is made: its component types need not even be in the program, and
        // references to it read as null.
        if (auto tag = desc.find("tag");
            tag != desc.end() && *tag == Application::EditorOnlyTag && !Application::IsDeveloperBuild()) {
            LeaveOut(desc);
            return nullptr;
        }
        std::string name = "New Object";
        if (auto it = desc.find("name"); it != desc.end()) {
            if (!it->is_string())
                Fail(JsonFile::Child(pointer, "name"), "a string, not " + JsonFile::KindName(*it));
            name = it->get<std::string>();
        }
        SceneObject* obj = nullptr;
        if (auto it = desc.find("transformType"); it != desc.end()) {
            // "Engine::Transform" passes both tests without creating anything, and the plain
            // `Create` below then makes the object, as it does when the key is absent.
            if (*it == "Engine::RectTransform")
                obj = SceneObject::CreateWith<RectTransform>(name, parent);
            else if (*it != "Engine::Transform")
                Fail(JsonFile::Child(pointer, "transformType"), "\"Engine::Transform\" or \"Engine::RectTransform\"");
        }
        if (!obj)
            obj = SceneObject::Create(name, parent);
        // Listed right after creation, so that a failure in any later step still finds the object.
        // Nested objects are not listed because they hang below one that is.
        if (parent == topParent)
            created.push_back(obj);
        Register(desc, pointer, obj);

        if (auto it = desc.find("tag"); it != desc.end()) {
            if (!it->is_string())
                Fail(JsonFile::Child(pointer, "tag"), "a string, not " + JsonFile::KindName(*it));
            obj->SetTag(it->get<std::string>());
        }
        if (auto it = desc.find("layer"); it != desc.end()) {
            // Stays -1 for a value of the wrong kind or a number out of range, and `LayerIndex`
            // gives -1 for an unknown or empty name, so one test below covers them all. Names come
            // from the current settings, so the project file must be loaded before a scene that
            // uses its layer names.
            int layer = -1;
            // The range is tested on 64 bits before narrowing to `int`: 4294967296 fails here,
            // where a narrowed value could have come out as 0.
            if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < Layers::Count)
                layer = it->get<int>();
            else if (it->is_string())
                layer = ProjectSettings::Current().LayerIndex(it->get<std::string>());
            if (layer < 0)
                Fail(JsonFile::Child(pointer, "layer"), "a layer number 0-31 or a layer name from project.json");
            obj->SetLayer(layer);
        }
        if (auto it = desc.find("transform"); it != desc.end())
            SerializedValue::ReadFields(*it, obj->GetTransform(), JsonFile::Child(pointer, "transform"), context);
        if (auto it = desc.find("components"); it != desc.end()) {
            if (!it->is_array())
                Fail(JsonFile::Child(pointer, "components"), "an array, not " + JsonFile::KindName(*it));
            for (std::size_t i = 0; i < it->size(); ++i)
                BuildComponent((*it)[i], JsonFile::Child(JsonFile::Child(pointer, "components"), i), obj);
        }
        if (auto it = desc.find("children"); it != desc.end()) {
            if (!it->is_array())
                Fail(JsonFile::Child(pointer, "children"), "an array, not " + JsonFile::KindName(*it));
            // The result is not needed: a child is attached through `obj`, and null just means it
            // was left out.
            for (std::size_t i = 0; i < it->size(); ++i)
                BuildObject((*it)[i], JsonFile::Child(JsonFile::Child(pointer, "children"), i), obj);
        }
        // Last, so that a subtree authored inactive never wakes while it is built.
        if (auto it = desc.find("active"); it != desc.end()) {
            if (!it->is_boolean())
                Fail(JsonFile::Child(pointer, "active"), "a boolean, not " + JsonFile::KindName(*it));
            obj->SetActive(it->get<bool>());
        }
        return obj;
    }

    void BuildComponent(const json& desc, const std::string& pointer, SceneObject* owner) {
        if (!desc.is_object())
            Fail(pointer, "a component description, not " + JsonFile::KindName(desc));
        CheckKeys(desc, pointer, {"type", "id", "enabled", "fields"}, "a component (type, id, enabled, fields)");
        auto typeIt = desc.find("type");
        if (typeIt == desc.end() || !typeIt->is_string())
            Fail(JsonFile::Child(pointer, "type"), "the name of a component type");
        const std::string typeName = typeIt->get<std::string>();
        const Reflect::Type* type = Reflect::Type::FindByName(typeName);
        if (!type || !type->IsComponent())
            Fail(JsonFile::Child(pointer, "type"), "a registered component type; '" + typeName + "' is not one");
        // Tested before adding, so that the message can name the component already there.
        // `OnePerObjectType` is dereferenced only once a conflict has been found.
        if (const Component* existing = owner->OnePerObjectConflict(*type))
            Fail(JsonFile::Child(pointer, "type"), "at most one " + type->OnePerObjectType()->FullName() +
                                                       " per object; the object already has " +
                                                       existing->GetType().FullName());
        Component* component = owner->AddComponent(*type);
        if (!component)
            Fail(JsonFile::Child(pointer, "type"), "a component type that can be added; '" + typeName +
                                                       "' is abstract, a transform or not default-constructible");
        Register(desc, pointer, component);
        if (auto it = desc.find("enabled"); it != desc.end()) {
            if (!it->is_boolean())
                Fail(JsonFile::Child(pointer, "enabled"), "a boolean, not " + JsonFile::KindName(*it));
            // Behaviours take the flag through `SetEnabled`; other components have it written
            // straight into the registered field, with no setter involved. A component with
            // neither fails even for `true`.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                behaviour->SetEnabled(it->get<bool>());
            else if (const Reflect::Field* f = EnabledField(*type))
                *static_cast<bool*>(SerializedValue::FieldAddress(*f, component)) = it->get<bool>();
            else
                Fail(JsonFile::Child(pointer, "enabled"), "no enabled flag: " + typeName + " cannot be disabled");
        }
        if (auto it = desc.find("fields"); it != desc.end())
            SerializedValue::ReadFields(*it, component, JsonFile::Child(pointer, "fields"), context);
    }

    // Built-in components with an enabled flag register it as a serialized bool.
    static const Reflect::Field* EnabledField(const Reflect::Type& type) {
        // `_enabled` is tried before `enabled`. A field of that name that is not a bool is
        // ignored, which the cast to `bool*` in `BuildComponent` depends on.
        for (const char* name : {"_enabled", "enabled"})
            if (const Reflect::Field* f = type.FindField(name); f && f->shape->kind == Reflect::ValueKind::Bool)
                return f;
        return nullptr;
    }

    // A `ref` is looked up among this file's ids, and a value without one must hold an `asset`
    // path. An unknown id or a missing asset gives null, but an asset that exists and fails to
    // load throws and so fails the whole build.
    Reflect::Object* ResolveReference(const json& value, const std::string&) {
        if (auto it = value.find("ref"); it != value.end()) {
            auto found = ids.find(IdText(*it));
            return found == ids.end() ? nullptr : found->second;
        }
        const std::string path = value["asset"].get<std::string>();
        return Resources::Exists(path) ? Resources::LoadOrThrow(path) : nullptr;
    }
};

} // namespace

std::vector<SceneObject*> SceneLoader::Build(const json& document, const std::string& file, SceneObject* parent) {
    Builder builder;
    builder.context.file = file;
    builder.topParent = parent;
    // Holds finished objects in file order, without the left-out ones, whereas `created` also
    // holds one whose build failed halfway.
    std::vector<SceneObject*> roots;
    try {
        if (!document.is_object())
            builder.Fail("", "an object with \"objects\", not " + JsonFile::KindName(document));
        // The empty pointer stands for the whole document, so a stray key `x` is reported at `/x`.
        builder.CheckKeys(document, "", {"objects"}, "a scene or template file (objects)");
        auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array())
            builder.Fail("/objects", "an array of objects");
        for (std::size_t i = 0; i < objects->size(); ++i) {
            if (SceneObject* obj = builder.BuildObject((*objects)[i], JsonFile::Child("/objects", i), parent))
                roots.push_back(obj);
        }
        SerializedValue::Resolve(builder.context,
                                 [&](const json& v, const std::string& p) { return builder.ResolveReference(v, p); });
    } catch (...) {
        // Reached for any exception, not only `LoadError`. Just the objects made by this call are
        // destroyed: a given `parent` stays, and assets loaded through references remain cached.
        ObjectStore& store = ObjectStore::Instance();
        for (SceneObject* obj : builder.created)
            store.DestroyNow(obj);
        throw;
    }
    return roots;
}

// The path must be spelled in full, because no endings are tried here as `Resources::Load` does.
// The document is not cached, so each call reads the file again; messages carry the resource path
// and not the place on disk.
std::vector<SceneObject*> SceneLoader::LoadFile(const std::string& resourcePath, SceneObject* parent) {
    json document = JsonFile::Read(Resources::FullPath(resourcePath).string(), resourcePath);
    return Build(document, resourcePath, parent);
}

} // namespace Engine
