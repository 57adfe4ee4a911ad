// A clean engine that reads the shipped resources (project settings, assets), and builds small worlds from
// documents written in the tests, woken as an instantiated template is.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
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
};

} // namespace TestSupport
