// Element placeholders in a level: replaced by the spawner's elements when it starts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "dev_tools/element_indexer.h"
#include "dev_tools/level_elements_spawner.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/object_template.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core::LevelEditorTools {
namespace {

using Player::Evolution::BasicElement;

// Builds a small level in code and checks what its placeholders turn into. MakeLevel gives the
// spawner its element list and registers each placeholder through an ElementIndexer; the
// replacement itself happens later, during Step, so a test can still change the level in between.
// The results are read back as the names of the track's children. The pointers to spawner, track
// and placeholders are set by MakeLevel, which must run before a test uses them.
class LevelElementsSpawnerTest : public TestSupport::EngineTest {
protected:
    // The element's template holds a single object that carries the pickup's name, so a spawned
    // element can be recognised by name in TrackChildren.
    BasicElement* MakeElement(const std::string& pickupName) {
        auto* element = Engine::Object::New<BasicElement>();
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json{{"objects", {{{"name", pickupName}}}}});
        TestSupport::SetField(element, "_template",
                              Engine::Ref<Engine::ObjectTemplate>(Engine::Object::New<Engine::ObjectTemplate>(
                                  document, pickupName + ".template.json")));
        return element;
    }
    /// A level with the spawner and, on a track object, one placeholder per index, a metre apart.
    void MakeLevel(std::vector<BasicElement*> elements, std::vector<int> indices) {
        // Held until the function returns, when the hierarchy, the element list and the
        // registrations are all complete.
        Engine::WakeBatch batch;
        Engine::SceneObject* level = Engine::SceneObject::Create("Level");
        spawner = level->AddComponent<LevelElementsSpawner>();
        std::vector<Engine::Ref<BasicElement>> list(elements.begin(), elements.end());
        TestSupport::SetField(spawner, "_elementsToSpawn", list);
        track = Engine::SceneObject::Create("Track", level);
        // The offset tells local from world coordinates: an element placed without regard to its
        // parent would miss z 100.
        track->GetTransform()->SetLocalPosition({0, 0, 100});
        for (std::size_t i = 0; i < indices.size(); ++i) {
            Engine::SceneObject* placeholder = Engine::SceneObject::Create("Placeholder " + std::to_string(i), track);
            placeholder->GetTransform()->SetLocalPosition({static_cast<float>(i), 0, 0});
            placeholder->GetTransform()->SetLocalEulerAngles({0, 90, 0});
            auto* indexer = placeholder->AddComponent<ElementIndexer>();
            // The index is set before Construct, because the location is already registered by the
            // time MakeLevel returns.
            TestSupport::SetField(indexer, "_elementMapIndex", indices[i]);
            indexer->Construct(spawner);
            placeholders.push_back(placeholder);
        }
    }
    /// The names of the track's children, in order.
    std::vector<std::string> TrackChildren() const {
        std::vector<std::string> names;
        for (Engine::Transform* child : track->GetTransform()->Children())
            names.push_back(child->GetSceneObject()->GetName());
        return names;
    }

    LevelElementsSpawner* spawner = nullptr;
    Engine::SceneObject* track = nullptr;
    std::vector<Engine::SceneObject*> placeholders;
};

TEST_F(LevelElementsSpawnerTest, EachPlaceholderBecomesItsElementWherePlacedUnderItsParent) {
    // Index 1 is used twice, so one list entry must be able to supply several placeholders.
    MakeLevel({MakeElement("Fire"), MakeElement("Water")}, {1, 0, 1});
    Step(2);
    EXPECT_EQ(TrackChildren(), (std::vector<std::string>{"Water", "Fire", "Water"}));
    // Its placeholder sat at local x 1 on a track at z 100, which gives the world position (1, 0,
    // 100).
    Engine::Transform* second = track->GetTransform()->GetChild(1);
    EXPECT_EQ(second->Position(), (Engine::Vector3{1, 0, 100}));
    EXPECT_NEAR(second->EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(LevelElementsSpawnerTest, AnIndexOutsideTheListStopsWithAnErrorAndKeepsWhatWasReplaced) {
    // With one element in the list only index 0 is valid, so the middle placeholder's 3 is out of
    // range.
    MakeLevel({MakeElement("Fire")}, {0, 3, 0});
    Step(2);
    // The first placeholder was replaced before the error, and its element was added behind the
    // remaining siblings. The last one stays although its index 0 is valid, because the run stops
    // at the error.
    EXPECT_EQ(TrackChildren(), (std::vector<std::string>{"Placeholder 1", "Placeholder 2", "Fire"}));
    EXPECT_TRUE(
        log.Contains("LevelElementsSpawner: the placeholder Level/Track/Placeholder 1 asks for element 3 of 1"));
}

TEST_F(LevelElementsSpawnerTest, APlaceholderGoneBeforeTheStartIsSkipped) {
    MakeLevel({MakeElement("Fire")}, {0, 0});
    // The location is already registered, so the spawner meets an entry whose object no longer
    // exists.
    Engine::Object::DestroyImmediate(placeholders[0]);
    Step(2);
    EXPECT_EQ(TrackChildren(), std::vector<std::string>{"Fire"});
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

TEST_F(LevelElementsSpawnerTest, ALocationRegistersOnce) {
    MakeLevel({MakeElement("Fire")}, {0});
    // MakeLevel has registered this location through its indexer, so a second registration throws,
    // even with the same index. A null location throws the same exception type.
    EXPECT_THROW(spawner->AddUniversalElement(placeholders[0]->GetTransform(), 0), std::invalid_argument);
    EXPECT_THROW(spawner->AddUniversalElement(nullptr, 0), std::invalid_argument);
}

} // namespace
} // namespace Core::LevelEditorTools
