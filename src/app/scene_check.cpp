// The scene check.
#include "app/scene_check.h"

#include "di/reporting/scene_check.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"

namespace App {

int CheckSceneFile(const std::string& path, const std::string& resourcesFolder, std::ostream& out, std::ostream& err) {
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Resources::SetRoot(resourcesFolder);
    int status = 0;
    {
        // Nothing wakes while the batch is open: the scene is built, inspected and torn down unrun.
        Engine::WakeBatch batch;
        try {
            Engine::ProjectSettings::LoadFromResources();
            nlohmann::json document = Engine::JsonFile::Read(path, path);
            Engine::SceneLoader::Build(document, path);
            status = Corvane::DIFramework::Reporting::CheckScene(Engine::SceneManager::GetActiveScene(), out) ? 0 : 1;
        } catch (const Engine::LoadError& e) {
            err << "evorun: " << e.what() << '\n';
            status = 2;
        }
        for (Engine::SceneObject* root : std::vector(Engine::SceneManager::GetActiveScene().RootObjects()))
            Engine::Object::DestroyImmediate(root);
    }
    Engine::Runtime::Reset();
    return status;
}

} // namespace App
