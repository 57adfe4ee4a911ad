// Loading assets for the injection library: the application's resources unless a test installs its own loader.
#include "di/resources_bridge.h"

#include <string>

#include "platform/engine/resources/resources.h"

namespace Corvane::DIFramework {
namespace {

ResourcesBridge::Loader& CurrentLoader() {
    static ResourcesBridge::Loader loader;
    return loader;
}

} // namespace

void ResourcesBridge::SetLoader(Loader loader) {
    CurrentLoader() = std::move(loader);
}

Engine::Object* ResourcesBridge::Load(const Reflect::Type& type, std::string_view path) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(type, path) : Engine::Resources::Load(std::string(path), type);
}

} // namespace Corvane::DIFramework
