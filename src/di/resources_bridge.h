// How the injection library loads an asset by path from the application's resources.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/core/object.h"

namespace Corvane::DIFramework {

class ResourcesBridge {
public:
    /// Returns the asset of `type` stored under `path`, or null.
    using Loader = std::function<Engine::Object*(const Reflect::Type& type, std::string_view path)>;

    /// Null goes back to the application's resources (`Engine::Resources::Load`).
    static void SetLoader(Loader loader);
    static Engine::Object* Load(const Reflect::Type& type, std::string_view path);
};

} // namespace Corvane::DIFramework
