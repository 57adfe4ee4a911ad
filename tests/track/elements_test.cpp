// The level check of right elements and the elements' wobble.
#include <algorithm>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/core/transform.h"
#include "platform/engine/math/mathf.h"
#include "track/elements/checking_corrected_elements.h"
#include "track/elements/element_shaking.h"
#include "track/elements/pickable_element.h"
#include "track/elements/wrong_element.h"
#include "track_world.h"

namespace {

using namespace TrackTest;
namespace Track = Core::TrackObjects;

// Loads shipped element templates, sets them on a level whose only default element is fire, and
// tests two behaviours: how the level check clears the wrong mark, and how an element rolls around
// its heading. The free function parses the template afresh for each call and changes only the
// local position. BuildLevel then adds the object that holds the level's data and its checker,
// builds the world and stores the checker, so it has to run before a test uses that pointer.
json ElementObject(const std::string& stem, float z) {
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/templates/elements/" + stem + ".template.json");
    json object = json::parse(in)["objects"][0];
    object["transform"]["localPosition"] = {0, 0, z};
    return object;
}

class ElementsTest : public TrackWorld {
protected:
    void BuildLevel(json objects) {
        objects.push_back({{"name", "Level"},
                           {"components",
                            {{{"type", "Core::LevelSystem::Definition::LevelInfo"},
                              {"fields", {{"_defaultElements", {{{"asset", "data/elements/fire.asset.json"}}}}}}},
                             {{"type", "Core::TrackObjects::CheckingCorrectedElements"}}}}});
        Build(std::move(objects));
        check = root->GetComponentInChildren<Track::CheckingCorrectedElements>();
    }

    // The marker must sit on the object itself, as neither children nor a missing component are
    // handled here.
    static bool Wrong(Engine::SceneObject* object) { return object->GetComponent<Track::WrongElement>()->IsWrong(); }

    Track::CheckingCorrectedElements* check = nullptr;
};

TEST_F(ElementsTest, TheCheckMarksTheLevelsElementsRightAndObjectsSpawnedAfterItStayWrong) {
    BuildLevel(json::array({ElementObject("fire", 5), ElementObject("water", 10)}));
    Engine::SceneObject* fire = root->GetTransform()->Find("Element Fire")->GetSceneObject();
    Engine::SceneObject* water = root->GetTransform()->Find("Element Water")->GetSceneObject();
    EXPECT_TRUE(Wrong(fire)) << "every marker wakes wrong";
    // Only fire is listed in _defaultElements, so this one call has to flip fire and leave water
    // alone.
    check->Check();
    EXPECT_FALSE(Wrong(fire));
    EXPECT_TRUE(Wrong(water));

    // The source is already marked right, so a wrong copy shows that the mark is not carried over
    // by instantiating.
    Engine::SceneObject* late = Engine::Instantiate(fire, root);
    EXPECT_TRUE(Wrong(late)) << "woken after the check";
    check->ResetCheck();
    EXPECT_FALSE(check->IsChecked());
    EXPECT_FALSE(Wrong(fire)) << "the markers keep their values";
}

TEST_F(ElementsTest, AnElementRollsByItsCurveAndKeepsItsHeading) {
    json fire = ElementObject("fire", 5);
    // A rotation about y stored as x, y, z, w: sin(22.5°) = 0.382683 and cos(22.5°) = 0.92388,
    // half of the 45 degrees.
    fire["transform"]["localRotation"] = {0, 0.382683, 0, 0.92388}; // 45 degrees of heading
    BuildLevel(json::array({fire}));
    Engine::Transform* element = root->GetTransform()->Find("Element Fire");
    float largest = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Step();
        const Engine::Vector3 euler = element->EulerAngles();
        EXPECT_NEAR(euler.y, 45.0f, 0.01f);
        // The signed difference from zero turns a roll reported as 350 into -10, so both sides of
        // the swing are measured alike.
        const float roll = Engine::Mathf::DeltaAngle(0.0f, euler.z);
        EXPECT_LE(std::fabs(roll), 12.0f * 1.05f) << "within the amplitude";
        largest = std::max(largest, std::fabs(roll));
    }
    EXPECT_GT(largest, 1.0f) << "it does wobble";
}

} // namespace
