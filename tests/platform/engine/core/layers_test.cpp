// Layer numbers outside the layers: corrected or ignored, and said so in the log.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/layers.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/physics_settings.h"
#include "support/engine_fixture.h"

namespace {

using Messages = std::vector<std::string>;

class LayerMisuseTest : public TestSupport::EngineTest {};

// Walks both edges and one value beyond each: 0 and 31 are kept silently, 32 becomes 31 and -3
// becomes 0 with one warning each.
TEST_F(LayerMisuseTest, ASceneObjectClampsTheLayerAndWarnsOnlyWhenItCorrects) {
    struct Case {
        int given, kept;
        bool warned;
    };
    Engine::SceneObject* obj = Engine::SceneObject::Create("Obj");
    for (Case c : {Case{0, 0, false}, Case{31, 31, false}, Case{32, 31, true}, Case{-3, 0, true}}) {
        // Emptied for each case so that the count below belongs to this SetLayer call alone.
        log.Clear();
        obj->SetLayer(c.given);
        EXPECT_EQ(obj->GetLayer(), c.kept) << c.given;
        EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), c.warned ? 1u : 0u) << c.given;
    }
    obj->SetLayer(40);
    // The warning from the -3 case is still in the log, so the newest message is the one to read.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).back(), "Layer 40 is not a layer (0 to 31); using 31");
}

TEST_F(LayerMisuseTest, PhysicsSettingsIgnoreANumberThatIsNotALayerWithAWarning) {
    Engine::PhysicsSettings settings;
    // Count is 32, one past the last layer, so the call must change nothing.
    settings.SetLayerCollision(3, Engine::Layers::Count, false);
    settings.SetLayerCollision(-1, 3, false);
    EXPECT_TRUE(settings.LayersCollide(3, 3));
    // Asking about a number outside the layers answers false and adds no warning: the log below
    // still holds just the two from the setters.
    EXPECT_FALSE(settings.LayersCollide(3, Engine::Layers::Count));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), (Messages{"Layer collision 3/32 ignored: layers are 0 to 31",
                                                                 "Layer collision -1/3 ignored: layers are 0 to 31"}));
    settings.SetLayerCollision(3, 8, false);
    // Set as 3/8 and read as 8/3, because a pair has one setting whichever layer is named first.
    EXPECT_FALSE(settings.LayersCollide(8, 3));
}

} // namespace
