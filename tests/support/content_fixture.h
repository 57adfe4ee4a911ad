// A clean engine that reads the shipped resources (project settings, assets), and builds small worlds from
// documents written in the tests, woken as an instantiated template is.
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(EVORUN_SOURCE_DIR "/resources");
        Engine::ProjectSettings::LoadFromResources();
    }

    /// The root of `document` instantiated and woken; null (with the log in the failure) when it did not build.
    Engine::SceneObject* Instantiate(nlohmann::json document, const std::string& file) {
        auto* original = Engine::Object::New<Engine::ObjectTemplate>(
            std::make_shared<const nlohmann::json>(std::move(document)), file);
        Engine::SceneObject* root = Engine::Instantiate(original);
        EXPECT_NE(root, nullptr) << testing::PrintToString(log.Messages());
        return root;
    }

    /// The shipped game scene, built and woken, but its bootstrap guard (which would load the bootstrap scene):
    /// its objects find one another through the scene's containers. `Start` runs on the next step.
    static void BuildShippedGameScene() {
        std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/scenes/game.scene.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        auto& objects = scene["objects"];
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [](const nlohmann::json& o) { return o["name"] == "Scene Context"; }),
                      objects.end());
        Engine::WakeBatch batch;
        Engine::SceneLoader::Build(scene, "scenes/game.scene.json");
    }
};

} // namespace TestSupport
