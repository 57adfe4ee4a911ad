// The installed resource loader.
#include "di/resources_bridge.h"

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
    return loader ? loader(type, path) : nullptr;
}

} // namespace Corvane::DIFramework
