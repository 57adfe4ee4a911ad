// Scenes from files: load by build index and by name, the end-of-frame switch, objects kept across loads.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/file_scene_source.h"
#include "resource_fixture.h"

namespace {

// A small project of two scenes is written to disk and played through the scene manager, with a
// file source supplying the contents. Scenes are asked for by build index or name. An ordinary
// load waits for the end of the frame, which Step brings about, while an immediate load has
// switched by the time it returns. The tests follow objects across these switches and check what
// is left when a scene file is bad.
class FileSceneSourceTest : public ResourceTest::ResourceTestBase {
protected:
    // The order matters: the base fixture comes first, the files are written next, and the project
    // settings are read from them before a scene is loaded. The settings supply the scene list and
    // layer names.
    void SetUp() override {
        ResourceTestBase::SetUp();
        Write("project.json", R"({"scenes": [{"name": "Boot", "path": "scenes/boot.json"},
                                             {"name": "Level", "path": "scenes/level.json"}],
                                  "layers": ["Default", "", "Player"]})");
        Write("scenes/boot.json", R"({"objects": [{"name": "Keeper", "children": [{"name": "Kid"}]},
                                                 {"name": "Splash", "layer": "Player"}]})");
        Write("scenes/level.json", R"({"objects": [{"name": "Track"}]})");
        Engine::ProjectSettings::LoadFromResources();
        Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
    }
};

TEST_F(FileSceneSourceTest, ScenesLoadByIndexAndByNameAtTheEndOfTheFrame) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Boot");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().BuildIndex(), 0);
    Engine::SceneObject* splash = Engine::SceneManager::Find("Splash");
    ASSERT_NE(splash, nullptr);
    // A layer's number is its place in the list, and the empty entry still takes one: Default is
    // 0, the unnamed layer 1 and Player 2.
    EXPECT_EQ(splash->GetLayer(), 2) << "layer names come from project.json";

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Level"));
    EXPECT_EQ(Engine::SceneManager::Find("Splash"), splash) << "the old scene lasts until the end of the frame";
    Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Level");
    EXPECT_EQ(Engine::SceneManager::Find("Splash"), nullptr);
    ASSERT_NE(Engine::SceneManager::Find("Track"), nullptr);

    // A request that matches no listed scene returns false. Index 2 is one past the end, since the
    // two scenes have 0 and 1.
    EXPECT_FALSE(Engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(Engine::SceneManager::LoadScene(2));
}

TEST_F(FileSceneSourceTest, KeptObjectsAndTheirChildrenSurviveAndReloadByNameMakesANewScene) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    Engine::SceneObject* keeper = Engine::SceneManager::Find("Keeper");
    Engine::SceneManager::DontDestroyOnLoad(keeper);
    // The keeper alone was marked, so this reference shows whether its child is carried along.
    Engine::Ref<Engine::SceneObject> kid(keeper->GetTransform()->Find("Kid")->GetSceneObject());

    Engine::SceneManager::LoadScene(1);
    Step();
    Engine::Ref<Engine::SceneObject> track(Engine::SceneManager::Find("Track"));
    ASSERT_TRUE(track);
    EXPECT_EQ(Engine::SceneManager::Find("Keeper"), keeper);
    EXPECT_TRUE(kid);
    // The child stays under the keeper and is not a root, so the kept scene has one root.
    EXPECT_EQ(Engine::SceneManager::PersistentScene().RootObjects().size(), 1u);

    // Naming the scene that is already active must still load it again and not be taken as nothing
    // to do.
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().GetName());
    Step();
    EXPECT_FALSE(track) << "reloading replaces the scene's objects";
    EXPECT_NE(Engine::SceneManager::Find("Track"), nullptr);
    EXPECT_TRUE(kid);
}

TEST_F(FileSceneSourceTest, ABadSceneFileLogsItsErrorAndLeavesTheSceneEmpty) {
    // This replaces the file after the settings were read, which works because a scene's contents
    // are read when it loads.
    Write("scenes/level.json", R"({"objects": [{"components": [{"type": "Missing::Thing"}]}]})");
    Engine::SceneManager::LoadSceneImmediate(1);
    // The error ends up in the log and not in an exception, and no half-built objects stay behind.
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().RootObjects().empty());
    EXPECT_TRUE(
        log.Contains("scenes/level.json: at '/objects/0/components/0/type': expected a registered component type; "
                     "'Missing::Thing' is not one"));
}

} // namespace
