// The shipped game scene for tests that build it in-process.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_loader.h"

namespace TestSupport {

/// The game scene file as shipped but its bootstrap guard (which would load the bootstrap scene): its objects
/// find the game states and the levels through the scene's own containers, and the skin and element models
/// through the bootstrap's global containers, whose object is put in front of the scene's as a launch leaves it.
inline nlohmann::json GameSceneWithoutBootstrap() {
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/scenes/game.scene.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    auto& objects = scene["objects"];
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const nlohmann::json& o) { return o["name"] == "Scene Context"; }),
                  objects.end());
    std::ifstream bootstrapIn(std::string(EVORUN_SOURCE_DIR) + "/resources/scenes/bootstrap.scene.json");
    const nlohmann::json bootstrap = nlohmann::json::parse(bootstrapIn);
    for (const nlohmann::json& o : bootstrap["objects"])
        if (o["name"] == "Bootstrap")
            objects.insert(objects.begin(), o);
    return scene;
}

/// Builds and wakes that scene with the project's settings, as the scene loader would; the caller steps the frames.
inline void BuildGameSceneWithoutBootstrap() {
    nlohmann::json scene = GameSceneWithoutBootstrap();
    Engine::ProjectSettings::LoadFromResources();
    Engine::WakeBatch batch;
    Engine::SceneLoader::Build(scene, "scenes/game.scene.json");
}

} // namespace TestSupport
