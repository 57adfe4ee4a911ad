// The shipped game scene for tests that build it in-process.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace TestSupport {

/// The game scene file as shipped but its bootstrap guard (which would load the bootstrap scene): its objects
/// find the game states and the levels through the scene's own containers.
inline nlohmann::json GameSceneWithoutBootstrap() {
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/scenes/game.scene.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    auto& objects = scene["objects"];
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const nlohmann::json& o) { return o["name"] == "Scene Context"; }),
                  objects.end());
    return scene;
}

} // namespace TestSupport
