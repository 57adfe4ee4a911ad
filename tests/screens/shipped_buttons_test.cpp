// Every button of the shipped game scene can be pressed: the pointer reaches a button only through a graphic that
// takes hits on the button's object or below it, so a button without one is dead on screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "support/engine_fixture.h"
#include "support/game_scene.h"

namespace Core::UI {
namespace {

class ShippedButtonsTest : public TestSupport::EngineTest {};

TEST_F(ShippedButtonsTest, EveryButtonOfTheGameSceneHasAGraphicThePointerCanHit) {
    nlohmann::json scene = TestSupport::GameSceneWithoutBootstrap();
    Engine::ProjectSettings::LoadFromResources();
    {
        Engine::WakeBatch batch;
        Engine::SceneLoader::Build(scene, "scenes/game.scene.json");
    }
    std::vector<Engine::SceneObject*> roots;
    Engine::SceneManager::Roots(roots);
    std::vector<Engine::Button*> buttons;
    for (Engine::SceneObject* root : roots)
        root->GetComponentsInChildren(buttons, true);
    ASSERT_GT(buttons.size(), 10u);
    // The play button is pressed by the drag panel's first touch, which covers it; it takes no hit of its own.
    const std::string pressedByTheDragPanel = "Game UI/Game Canvas/Level Start Screen/Safe Area/Play Button";
    for (Engine::Button* button : buttons) {
        if (button->GetSceneObject()->Path() == pressedByTheDragPanel)
            continue;
        std::vector<Engine::Graphic*> graphics;
        button->GetComponentsInChildren(graphics, true);
        bool hittable = false;
        for (const Engine::Graphic* graphic : graphics)
            hittable = hittable || graphic->GetRaycastTarget();
        EXPECT_TRUE(hittable) << button->GetSceneObject()->Path();
    }
}

} // namespace
} // namespace Core::UI
