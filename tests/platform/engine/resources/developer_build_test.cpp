// Developer-only objects: kept in a developer build, left out of every other; the project file's switch.
#include <gtest/gtest.h>

#include "platform/engine/application/application.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_loader.h"
#include "resource_fixture.h"

using ResourceTest::Holder;

namespace {

class DeveloperBuildTest : public ResourceTest::ResourceTestBase {
protected:
    void TearDown() override {
        Engine::Application::SetDeveloperBuild(false);
        ResourceTestBase::TearDown();
    }
};

TEST_F(DeveloperBuildTest, EditorOnlyObjectsNeverWakeOutsideADeveloperBuildAndAreGoneAfterTheFrame) {
    Write("scenes/tools.json", R"({"objects": [
        {"name": "Game", "components": [{"type": "ResourceTest::Holder", "id": "game",
                                         "fields": {"_other": {"ref": "tool"}}}],
         "children": [{"name": "Debug Button", "tag": "EditorOnly",
                       "components": [{"type": "ResourceTest::Holder", "id": "tool"}],
                       "children": [{"name": "Label", "components": [{"type": "ResourceTest::Holder"}]}]}]}]})");
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        SetUp();
        Engine::Application::SetDeveloperBuild(developer);
        std::vector<Engine::SceneObject*> roots;
        {
            Engine::WakeBatch batch;
            roots = Engine::SceneLoader::LoadFile("scenes/tools.json");
        }
        auto* game = roots[0]->GetComponent<Holder>();
        Holder* tool = game->_other.Get();
        ASSERT_NE(tool, nullptr) << "references resolve before the object is left out";
        EXPECT_EQ(tool->awakes, developer ? 1 : 0);
        EXPECT_EQ(tool->GetSceneObject()->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Holder>()->awakes,
                  developer ? 1 : 0);
        Step();
        EXPECT_EQ(static_cast<bool>(game->_other), developer);
        EXPECT_EQ(game->awakes, 1);
    }
}

TEST_F(DeveloperBuildTest, TheProjectFileTurnsItOnAndRefusesAnythingButABoolean) {
    const char* scenes = R"("scenes": [{"name": "Boot", "path": "scenes/boot.json"}])";
    Write("project.json", std::string("{") + scenes + "}");
    EXPECT_FALSE(Engine::ProjectSettings::LoadFromResources().DeveloperBuild());
    Write("project.json", std::string("{") + scenes + R"(, "developerBuild": true})");
    EXPECT_TRUE(Engine::ProjectSettings::LoadFromResources().DeveloperBuild());
    Write("project.json", std::string("{") + scenes + R"(, "developerBuild": "yes"})");
    try {
        Engine::ProjectSettings::LoadFromResources();
        ADD_FAILURE() << "a string was taken";
    } catch (const Engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("/developerBuild"), std::string::npos) << e.what();
    }
}

} // namespace
