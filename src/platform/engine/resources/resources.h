// Data assets and object templates loaded by resource path from the resources folder, once each, and cached.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/object.h"

namespace Engine {

class Resources {
public:
    /// The resources folder; default `$EVORUN_RESOURCES`, else `resources` in the working directory.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// The asset or template at `path` (e.g. "data/elements.asset.json"); null when it is missing, bad (an error
    /// is logged) or not a T. Loaded assets are engine-owned and live until the engine is reset.
    template <class T>
    static T* Load(const std::string& path) {
        return Reflect::Cast<T>(Load(path, Reflect::TypeOf<T>()));
    }
    static Object* Load(const std::string& path, const Reflect::Type& type);
    /// As `Load` for loaders: throws `LoadError` instead of logging.
    static Object* LoadOrThrow(const std::string& path);

    /// The file of a resource path; throws `LoadError` for absolute paths and paths leaving the folder.
    static std::filesystem::path FullPath(const std::string& path);
    /// A path without its ending also finds "<path>.json" and "<path>.asset.json" (e.g. "DI Settings").
    static bool Exists(const std::string& path);
    /// The resource path of the file `path` names, or empty.
    static std::string Locate(const std::string& path);

    /// Forgets cached assets (they stay alive; the next `Load` reads the file again).
    static void ClearCache();
};

} // namespace Engine
