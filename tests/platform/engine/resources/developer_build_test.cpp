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

// Objects tagged EditorOnly must load in a developer build and vanish with their children from any
// other, and these tests run the same scene shape through both. The application-wide switch is set
// directly for scene loading, then read from the project file in a separate test. References and
// event calls aimed at a left-out object have to become harmless nulls. The switch is turned off
// again after each test so that it does not leak into the next.
class DeveloperBuildTest : public ResourceTest::ResourceTestBase {
protected:
    void TearDown() override {
        Engine::Application::SetDeveloperBuild(false);
        ResourceTestBase::TearDown();
    }
};

TEST_F(DeveloperBuildTest, EditorOnlyObjectsAreLeftOutWholeOutsideADeveloperBuild) {
    // The left-out tool's component type need not be in a program built without the tools.
    const std::string tool = R"({"objects": [
        {"name": "Game", "components": [{"type": "ResourceTest::Holder", "id": "game",
                                         "fields": {"_other": {"ref": "tool"},
                                                    "_onHit": [{"target": {"ref": "tool"}, "method": "Hit"}]}}],
         "children": [{"name": "Debug Button", "tag": "EditorOnly",
                       "components": [{"type": "ResourceTest::Holder", "id": "tool"}],
                       "children": [{"name": "Label", "components": [{"type": "TOOL_TYPE"}]}]}]},
        {"name": "Tools", "tag": "EditorOnly"}]})";
    // The lambda works on its own copy of the text, so the template can be filled twice. The 9 is
    // the length of the placeholder TOOL_TYPE.
    auto withType = [&](const std::string& type) {
        std::string text = tool;
        return text.replace(text.find("TOOL_TYPE"), 9, type);
    };
    // The ordinary build gets a type that is not registered, so loading succeeds only if the
    // left-out subtree is skipped before its types are looked up.
    Write("scenes/tools.json", withType("NotInThisProgram::Tool"));
    Write("scenes/dev_tools.json", withType("ResourceTest::Holder"));
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        // Setting the fixture up again gives the second pass a fresh start. The scene files are
        // written before the loop and must outlast this call.
        SetUp();
        Engine::Application::SetDeveloperBuild(developer);
        std::vector<Engine::SceneObject*> roots;
        {
            Engine::WakeBatch batch;
            roots = Engine::SceneLoader::LoadFile(developer ? "scenes/dev_tools.json" : "scenes/tools.json");
        }
        // Both roots load in a developer build. Otherwise the tagged "Tools" root is dropped and
        // "Game" remains.
        ASSERT_EQ(roots.size(), developer ? 2u : 1u);
        auto* game = roots[0]->GetComponent<Holder>();
        EXPECT_EQ(game->awakes, 1);
        EXPECT_EQ(roots[0]->GetTransform()->ChildCount(), developer ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(game->_other), developer) << "a reference to a left-out object is null";
        // In an ordinary build the call's target is null, and invoking the event must get past it
        // without a crash.
        game->_onHit.Invoke();
        // The hit count is read only when the target exists. The other branch compares 1 with 1,
        // so that the null reference is not followed.
        EXPECT_EQ(developer ? game->_other->hits : 1, 1);
    }
}

TEST_F(DeveloperBuildTest, TheProjectFileTurnsItOnAndRefusesAnythingButABoolean) {
    const char* scenes = R"("scenes": [{"name": "Boot", "path": "scenes/boot.json"}])";
    Write("project.json", std::string("{") + scenes + "}");
    // Leaving the key out means the switch is off.
    EXPECT_FALSE(Engine::ProjectSettings::LoadFromResources().DeveloperBuild());
    Write("project.json", std::string("{") + scenes + R"(, "developerBuild": true})");
    EXPECT_TRUE(Engine::ProjectSettings::LoadFromResources().DeveloperBuild());
    Write("project.json", std::string("{") + scenes + R"(, "developerBuild": "yes"})");
    // The exception is caught by hand because its text is checked too: it must name the place in
    // the file that is wrong.
    try {
        Engine::ProjectSettings::LoadFromResources();
        ADD_FAILURE() << "a string was taken";
    } catch (const Engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("/developerBuild"), std::string::npos) << e.what();
    }
}

} // namespace
