// Engine objects and their references: a Ref reads null once its object is really gone, also when a new object
// takes the freed slot.
#include <gtest/gtest.h>

#include "platform/engine/core/object.h"
#include "platform/engine/core/scene_object.h"
#include "support/engine_fixture.h"

namespace {

using Engine::Object;
using Engine::Ref;
using Engine::SceneObject;

class ObjectTest : public TestSupport::EngineTest {};

TEST_F(ObjectTest, ARefOutlivesItsObjectAsNullEvenWhenTheSlotIsReused) {
    SceneObject* first = SceneObject::Create("First");
    Ref<SceneObject> ref(first);
    // Copied while the object exists, because `first` must not be dereferenced after the next
    // line.
    const std::uint32_t slot = first->Slot(), generation = first->Generation();
    Object::DestroyImmediate(first);
    EXPECT_FALSE(ref);
    // The slot number alone does not identify an object; the old pair of slot and generation must
    // resolve to null.
    EXPECT_EQ(Object::Resolve(slot, generation), nullptr);

    SceneObject* second = SceneObject::Create("Second");
    // An assertion, because the checks after it would prove nothing about reuse if the new object
    // had a slot of its own.
    ASSERT_EQ(second->Slot(), slot) << "the freed slot is taken again";
    EXPECT_GT(second->Generation(), generation);
    EXPECT_FALSE(ref);
    // Both refer to the same slot, so it is the generation that tells them apart.
    EXPECT_FALSE(ref == Ref<SceneObject>(second));
    EXPECT_EQ(Ref<SceneObject>(second).Get(), second);
}

TEST_F(ObjectTest, ADeferredDestroyKeepsTheRefValidUntilTheEndOfTheFrame) {
    SceneObject* obj = SceneObject::Create("Obj");
    Ref<SceneObject> ref(obj);
    Object::Destroy(obj);
    EXPECT_EQ(ref.Get(), obj);
    // Lets code tell a condemned object from a healthy one while references to it still hold.
    EXPECT_TRUE(obj->IsDestroying());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(Ref<SceneObject>());
}

} // namespace
