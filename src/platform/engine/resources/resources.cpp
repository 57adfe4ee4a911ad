// Resource loading and the asset cache.
#include "platform/engine/resources/resources.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/detail/object_store.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/serialized_value.h"

namespace Engine {
namespace {

// Turns resource paths into live objects and keeps one cache, keyed by path, that all loads share.
// `Load` wraps `LoadOrThrow`, which consults the cache, finds the file through `Locate` and falls
// back to `LoadAsset`; that function builds either an object template or a reflected data asset.
// Resolving an asset's references calls `LoadOrThrow` again, so loading is recursive. Changing the
// root or resetting the runtime empties the cache.
struct ResourceState {
    std::filesystem::path root;
    std::map<std::string, Ref<Object>> cache;

    ResourceState() {
        const char* env = std::getenv("EVORUN_RESOURCES");
        // A variable that is set but empty counts as unset.
        root = env && *env ? std::filesystem::path(env) : std::filesystem::path("resources");
        // The hook captures `this`, so the state must keep its address, as the static in `R` does.
        Runtime::AddResetHook([this] { cache.clear(); });
    }
};

ResourceState& R() {
    static ResourceState r;
    return r;
}

// Every file named so is a template; it is read when first instantiated, not when something refers to it.
constexpr std::string_view TemplateSuffix = ".template.json";

Object* LoadAsset(const std::string& path) {
    // Nothing is parsed here, so bad JSON in such a file surfaces at the first `Document` call and
    // not during the load.
    if (path.size() > TemplateSuffix.size() && path.ends_with(TemplateSuffix)) {
        auto* tmpl = Object::New<ObjectTemplate>(Resources::FullPath(path), path);
        tmpl->SetName(std::filesystem::path(path).filename().string());
        return tmpl;
    }
    nlohmann::json document = JsonFile::Read(Resources::FullPath(path).string(), path);
    if (!document.is_object())
        throw LoadError(path, "",
                        "an object (a data asset or an object template), not " + JsonFile::KindName(document));
    // Under any other file name the `objects` key decides, and the template receives the document
    // already parsed.
    if (document.contains("objects")) {
        auto shared = std::make_shared<const nlohmann::json>(std::move(document));
        auto* tmpl = Object::New<ObjectTemplate>(shared, path);
        tmpl->SetName(std::filesystem::path(path).filename().string());
        return tmpl;
    }
    for (const auto& [key, item] : document.items())
        if (key != "type" && key != "fields" && key != "name")
            throw LoadError(path, JsonFile::Child("", key), "one of the keys of a data asset (type, name, fields)");
    auto typeIt = document.find("type");
    if (typeIt == document.end() || !typeIt->is_string())
        throw LoadError(path, "/type", "the name of a data asset type");
    const Reflect::Type* type = Reflect::Type::FindByName(typeIt->get<std::string>());
    // `ObjectTemplate` is itself a `DataAsset` and would pass the second test, so it needs its own
    // exclusion.
    if (!type || !Reflect::TypeOf<DataAsset>().IsAssignableFrom(*type) || type == &Reflect::TypeOf<ObjectTemplate>())
        throw LoadError(path, "/type", "a registered data asset type; '" + typeIt->get<std::string>() + "' is not one");
    std::unique_ptr<Reflect::Object> made = type->CreateDefault();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset)
        throw LoadError(path, "/type", "a data asset type that can be created; '" + type->FullName() + "' cannot");
    // `made` keeps ownership until the cast has succeeded; the same object is then handed to
    // `Adopt` through its `Object` base.
    made.release();
    Object::Adopt(std::unique_ptr<Object>(asset));
    std::string name = std::filesystem::path(path).filename().string();
    if (auto it = document.find("name"); it != document.end()) {
        if (!it->is_string())
            throw LoadError(path, "/name", "the asset's name as a string, not " + JsonFile::KindName(*it));
        name = it->get<std::string>();
    }
    asset->SetName(name);
    // Cached before its references resolve, so that assets may refer to each other in a cycle.
    R().cache[path] = Ref<Object>(asset);
    try {
        ReadContext context;
        context.file = path;
        if (auto it = document.find("fields"); it != document.end())
            SerializedValue::ReadFields(*it, asset, "/fields", context);
        SerializedValue::Resolve(context, [&](const nlohmann::json& v, const std::string&) -> Reflect::Object* {
            // An asset file registers no ids, so a `ref` resolves to null. An `asset` naming no
            // file is null too, while one that exists but fails to load throws and undoes this
            // asset as well.
            if (v.contains("ref"))
                return nullptr;
            const std::string target = v["asset"].get<std::string>();
            return Resources::Exists(target) ? Resources::LoadOrThrow(target) : nullptr;
        });
    } catch (...) {
        // Undoes both the cache entry and the adoption, so a retry reads the file afresh.
        R().cache.erase(path);
        ObjectStore::Instance().DestroyNow(asset);
        throw;
    }
    return asset;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    R().root = std::move(root);
    R().cache.clear();
}

const std::filesystem::path& Resources::Root() {
    return R().root;
}

std::filesystem::path Resources::FullPath(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute())
        throw LoadError(path, "", "a resource path relative to the resources folder");
    // Refuses every `..` part, even one that would stay inside: `a/../b.json` fails too.
    for (const auto& part : p)
        if (part == "..")
            throw LoadError(path, "", "a resource path that stays inside the resources folder");
    return R().root / p;
}

std::string Resources::Locate(const std::string& path) {
    // A path that `FullPath` rejects counts as not found, so `LoadOrThrow` reports it as missing.
    try {
        // The first regular file wins: with both `x.json` and `x.asset.json` on disk, `x` finds
        // `x.json`.
        for (const std::string& candidate : {path, path + ".json", path + ".asset.json"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(FullPath(candidate), ec))
                return candidate;
        }
    } catch (const LoadError&) {
    }
    return {};
}

bool Resources::Exists(const std::string& path) {
    return !Locate(path).empty();
}

Object* Resources::LoadOrThrow(const std::string& path) {
    auto& cache = R().cache;
    if (auto it = cache.find(path); it != cache.end()) {
        if (Object* live = it->second.Get())
            return live;
        // The object has been destroyed since it was cached, so the entry is dropped and the
        // resource loaded again.
        cache.erase(it);
    }
    const std::string located = Locate(path);
    if (located.empty())
        throw LoadError(path, "", "an existing resource");
    Object* obj = nullptr;
    // The file may already be cached under its full name: asking for `x` after `x.json` shares
    // that object.
    if (auto it = cache.find(located); it != cache.end())
        obj = it->second.Get();
    if (!obj)
        obj = LoadAsset(located);
    if (auto* asset = dynamic_cast<DataAsset*>(obj))
        asset->_resourcePath = located;
    // Templates enter the cache only here. Storing both spellings lets the next request for the
    // short one skip the disk lookup.
    cache[located] = Ref<Object>(obj);
    cache[path] = Ref<Object>(obj);
    return obj;
}

Object* Resources::Load(const std::string& path, const Reflect::Type& type) {
    // A missing file or an object of another type gives null without a log entry; only a
    // `LoadError` is logged.
    if (!Exists(path))
        return nullptr;
    try {
        Object* obj = LoadOrThrow(path);
        return type.IsInstance(obj) ? obj : nullptr;
    } catch (const LoadError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

void Resources::ClearCache() {
    R().cache.clear();
}

} // namespace Engine
