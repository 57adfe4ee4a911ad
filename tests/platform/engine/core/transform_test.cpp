// Transforms: world and local placement through a rotated, scaled parent, and the moves between spaces.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "support/engine_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Space;
using Engine::Transform;
using Engine::Vector3;

// A parent at (1, 2, 3), turned 90 degrees about y (its forward is world +x), scaled 2; a child 1 to its right.
class TransformTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    // The table test calls this again after each runtime reset, so it has to overwrite both
    // pointers. Lambdas that read parent or child then see the new objects.
    void Build() {
        parent = SceneObject::Create("Parent")->GetTransform();
        parent->SetPosition({1, 2, 3});
        parent->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        child = SceneObject::Create("Child", parent->GetSceneObject())->GetTransform();
        // In world space the offset is doubled to (2, 0, 0), the 90 degree turn takes +x to -z
        // giving (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
        child->SetLocalPosition({1, 0, 0});
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

// The label is printed on failure because a table of lambdas gives no other hint which case went
// wrong.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(TransformTest, PlacementThroughARotatedScaledParent) {
    struct Case {
        std::string what;
        std::function<Vector3()> actual;
        Vector3 expected;
    };
    // The lambdas capture by reference and run only in the loop below, so each one acts on the
    // parent and child that Build has just made.
    const Case cases[] = {
        {"child world position", [&] { return child->Position(); }, {1, 2, 1}},
        {"TransformPoint",
         [&] {
             return parent->TransformPoint({1, 0, 0});
         },
         {1, 2, 1}},
        {"InverseTransformPoint",
         [&] {
             return parent->InverseTransformPoint({1, 2, 1});
         },
         {1, 0, 0}},
        {"TransformDirection ignores scale",
         [&] {
             return parent->TransformDirection({0, 0, 1});
         },
         {1, 0, 0}},
        {"TransformVector scales",
         [&] {
             return parent->TransformVector({0, 0, 1});
         },
         {2, 0, 0}},
        {"forward", [&] { return child->Forward(); }, {1, 0, 0}},
        {"lossy scale",
         [&] {
             // Lossy scale multiplies through the parent: (1, 3, 1) times 2 is (2, 6, 2).
             child->SetLocalScale({1, 3, 1});
             return child->LossyScale();
         },
         {2, 6, 2}},
        {"setting the world position writes the local one",
         [&] {
             // The offset from the parent is (0, 0, 2). Undoing the turn gives (-2, 0, 0), and
             // dividing by the scale of 2 gives (-1, 0, 0).
             child->SetPosition({1, 2, 5});
             return child->LocalPosition();
         },
         {-1, 0, 0}},
        {"Translate in self space follows the rotation",
         [&] {
             // One unit along the parent's own forward moves it by 1 in x, not 2, so the parent's
             // scale does not stretch the step.
             parent->Translate({0, 0, 1});
             return parent->Position();
         },
         {2, 2, 3}},
        {"Translate in world space does not",
         [&] {
             parent->Translate({0, 0, 1}, Space::World);
             return parent->Position();
         },
         {1, 2, 4}},
        {"Rotate in self space adds to the turn",
         [&] {
             parent->Rotate({0, 90, 0});
             return parent->Forward();
         },
         {0, 0, -1}},
        {"LookAt turns the forward to the target",
         [&] {
             // The child stands at (1, 2, 1), so this target lies straight along world +z from it,
             // whatever the parent's turn.
             child->LookAt(Vector3{1, 2, 1} + Vector3{0, 0, 5});
             return child->Forward();
         },
         {0, 0, 1}},
        {"detaching keeps the world position",
         [&] {
             child->SetParent(nullptr);
             return child->LocalPosition();
         },
         {1, 2, 1}},
        {"re-parenting without keeping the world keeps the local position",
         [&] {
             // With false the stored local position (1, 0, 0) is left alone, and without a parent
             // it becomes the world position.
             child->SetParent(nullptr, false);
             return child->Position();
         },
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Several cases move, turn or detach the objects, so the scene is rebuilt for each case to
        // keep the order of the table from mattering.
        Engine::Runtime::Reset();
        Build();
        ExpectNear(c.actual(), c.expected, c.what);
    }
}

TEST_F(TransformTest, SiblingIndexMovesAChildWithinItsParent) {
    Transform* second = SceneObject::Create("Second", parent->GetSceneObject())->GetTransform();
    Transform* third = SceneObject::Create("Third", parent->GetSceneObject())->GetTransform();
    // Children start in creation order: child, second, third. This call brings third to the front
    // and shifts the others back by one.
    third->SetAsFirstSibling();
    EXPECT_EQ(parent->Children(), (std::vector<Transform*>{third, child, second}));
    third->SetAsLastSibling();
    EXPECT_EQ(third->GetSiblingIndex(), 2);
    // After the previous move the order is child, second, third. Index 0 puts second ahead of
    // child, and third stays last.
    second->SetSiblingIndex(0);
    EXPECT_EQ(parent->Children(), (std::vector<Transform*>{second, child, third}));
    EXPECT_TRUE(child->IsChildOf(parent));
    EXPECT_EQ(child->Root(), parent);
}

} // namespace
