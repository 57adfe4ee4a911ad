// File-based scenes.
#include "platform/engine/resources/file_scene_source.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/scene_loader.h"

namespace Engine {

// Serves scenes by build index from the stored list. An index outside it, negative ones included,
// makes at() throw std::out_of_range.
std::string FileSceneSource::SceneName(int buildIndex) const {
    return _scenes.at(static_cast<std::size_t>(buildIndex)).name;
}

bool FileSceneSource::Populate(int buildIndex, Scene&) {
    try {
        SceneLoader::LoadFile(_scenes.at(static_cast<std::size_t>(buildIndex)).path);
        return true;
    } catch (const LoadError& e) {
        // Just LoadError becomes a false result; an out_of_range from a bad index still reaches
        // the caller.
        Debug::LogError(e.what());
        return false;
    }
}

} // namespace Engine
