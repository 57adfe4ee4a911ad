// The scene check.
#include "app/scene_check.h"

#include <filesystem>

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

namespace {

/// Whether the scene asks for the bootstrap scene before it runs.
bool RequiresBootstrap(const nlohmann::json& document) {
    if (!document.contains("objects") || !document["objects"].is_array())
        return false;
    for (const nlohmann::json& o : document["objects"])
        if (o.is_object() && o.contains("components") && o["components"].is_array())
            for (const nlohmann::json& c : o["components"])
                if (c.is_object() && c.value("type", "") == "Corvane::Bootstrap::RequireBootstrap")
                    return true;
    return false;
}

/// A scene that requires the bootstrap runs with the bootstrap's objects alive (its global containers among them):
/// they are put in front of the scene's, so the check sees what the scene will find.
void AddBootstrap(nlohmann::json& document, const std::string& path) {
    const auto& scenes = Engine::ProjectSettings::Current().Scenes();
    if (scenes.empty() || !RequiresBootstrap(document))
        return;
    const std::string bootstrapPath = (Engine::Resources::Root() / scenes.front().path).string();
    std::error_code error;
    if (std::filesystem::equivalent(bootstrapPath, path, error))
        return;
    nlohmann::json bootstrap = Engine::JsonFile::Read(bootstrapPath, scenes.front().path);
    auto& objects = document["objects"];
    objects.insert(objects.begin(), bootstrap["objects"].begin(), bootstrap["objects"].end());
}

} // namespace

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
            AddBootstrap(document, path);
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
