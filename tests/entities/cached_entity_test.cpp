// Tests of the cached entity: look-ups by type, the caches, destroyed components and tags.
#include <gtest/gtest.h>

#include "entities/cached_entity.h"
#include "entities/entity_action_asset_base.h"
#include "entities/entity_id_base.h"
#include "entities/errors.h"
#include "platform/engine/core/scene_object.h"
#include "support/engine_fixture.h"

namespace EntitiesTest {

using Corvane::Entities::CachedEntity;
using Corvane::Entities::IEntity;

// Checks how a cached entity looks up components on its object and children, what it remembers and
// when it searches again. The fixture puts the entity on Root with one Child, and the Health
// components carry different values, so a value tells which one was found. Results are remembered
// per requested type, and single look-ups are kept apart from lists. The last tests cover tags,
// the id component that leads to its entity, and action assets.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual int Value() const = 0;
};

class Health final : public Engine::Behaviour, public IHealth {
public:
    int Value() const override { return value; }
    int value = 0;
};

class Marker final : public Engine::Behaviour {};
// Not a component: a tag can be a plain class, since only its type is used.
class OtherTag {};

class Id final : public Corvane::Entities::EntityIdBase {};

class CountingAction final : public Corvane::Entities::EntityActionAssetBase {
public:
    int calls = 0;

protected:
    // Reached through the public Invoke, which rejects a null entity first, so calls counts
    // accepted entities only.
    void InvokeFor(IEntity*) override { ++calls; }
};

class CachedEntityTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::SceneObject::Create("Root");
        child = Engine::SceneObject::Create("Child", root);
        entity = root->AddComponent<CachedEntity>();
    }

    Health* AddHealth(Engine::SceneObject* obj, int value) {
        auto* h = obj->AddComponent<Health>();
        h->value = value;
        return h;
    }

    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* child = nullptr;
    CachedEntity* entity = nullptr;
};

TEST_F(CachedEntityTest, FindsThroughInterfacesInChildrenAndCachesTheFirst) {
    AddHealth(child, 2);
    IHealth* health = nullptr;
    ASSERT_TRUE(entity->TryGet(health));
    EXPECT_EQ(health->Value(), 2);

    AddHealth(root, 1); // earlier in hierarchy order, but the cache answers
    EXPECT_EQ(entity->Get<IHealth>()->Value(), 2);
    // IHealth was answered from the cache, but Health has not been asked for yet. This look-up
    // searches afresh and meets Root's component, with value 1, before the child's.
    EXPECT_EQ(entity->Get<Health>()->Value(), 1);
}

TEST_F(CachedEntityTest, AFailedTryGetIsNotRepeatedButAFreshGetManyFindsLaterComponents) {
    Health* health = nullptr;
    EXPECT_FALSE(entity->TryGet(health));
    AddHealth(child, 3);
    // The miss was remembered as well, so the component added since then stays unseen by this
    // look-up.
    EXPECT_FALSE(entity->TryGet(health));
    EXPECT_EQ(health, nullptr);

    // No list of IHealth has been asked for yet, so this call really searches and finds the
    // component that the remembered miss for Health hides.
    auto many = entity->GetMany<IHealth>();
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0]->Value(), 3);

    try {
        // Get throws where TryGet returns false. It follows the remembered miss too, although
        // Child holds a Health by now.
        entity->Get<Health>();
        FAIL();
    } catch (const Corvane::Entities::InvalidOperationError& e) {
        EXPECT_STREQ(
            e.what(),
            "There is no component of type EntitiesTest::Health in Root (Engine::SceneObject) or its children.");
    }
}

TEST_F(CachedEntityTest, GetManyIsCachedInHierarchyOrder) {
    AddHealth(child, 2);
    AddHealth(root, 1);
    auto many = entity->GetMany<Health>();
    ASSERT_EQ(many.size(), 2u);
    // Root's component comes first although Child's was added earlier: the order follows the
    // hierarchy, not the time of adding.
    EXPECT_EQ(many[0]->value, 1);
    EXPECT_EQ(many[1]->value, 2);
    AddHealth(root, 0);
    // The list of two was stored by the first call, so the third component does not appear.
    EXPECT_EQ(entity->GetMany<Health>().size(), 2u);
}

TEST_F(CachedEntityTest, InactiveChildrenAreSearchedOnlyWhenAsked) {
    AddHealth(child, 2);
    child->SetActive(false);
    Health* health = nullptr;
    EXPECT_FALSE(entity->TryGet(health));
    EXPECT_TRUE(entity->GetMany<Health>().empty());

    auto* other = Engine::SceneObject::Create("Other");
    auto* otherChild = Engine::SceneObject::Create("OtherChild", other);
    AddHealth(otherChild, 5);
    otherChild->SetActive(false);
    // The first entity has already remembered its miss, so the setting is tried on a new one and
    // made before its first look-up.
    auto* searching = other->AddComponent<CachedEntity>();
    searching->SetSearchInInactiveChildren(true);
    ASSERT_TRUE(searching->TryGet(health));
    EXPECT_EQ(health->value, 5);
    EXPECT_EQ(searching->GetMany<Health>().size(), 1u);
}

TEST_F(CachedEntityTest, ADestroyedCachedComponentIsReplacedWhenRemovingDestroyedOnes) {
    entity->SetRemoveDestroyedComponents(true);
    Health* first = AddHealth(root, 1);
    AddHealth(child, 2);
    ASSERT_EQ(entity->Get<Health>(), first);
    ASSERT_EQ(entity->GetMany<Health>().size(), 2u);

    Engine::Object::Destroy(first);
    Step();

    // The destroyed component is dropped and the search repeated, which now gives the child's
    // value 2. The list likewise shrinks from two entries to one.
    EXPECT_EQ(entity->Get<Health>()->value, 2);
    auto many = entity->GetMany<Health>();
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0]->value, 2);
}

TEST_F(CachedEntityTest, ADestroyedCachedComponentReadsAsNullWhenKept) {
    Health* first = AddHealth(root, 1);
    AddHealth(child, 2);
    ASSERT_EQ(entity->Get<Health>(), first);
    ASSERT_EQ(entity->GetMany<Health>().size(), 2u);

    Engine::Object::Destroy(first);
    Step();

    // Starts as a non-null pointer, so the null afterwards proves that TryGet wrote to it.
    Health* health = first;
    // The remembered entry still counts as found. In this mode a true result does not promise a
    // usable pointer.
    EXPECT_TRUE(entity->TryGet(health));
    EXPECT_EQ(health, nullptr);
    auto many = entity->GetMany<Health>();
    // The destroyed component keeps its slot as null, so the others keep their index and a caller
    // has to check each entry.
    ASSERT_EQ(many.size(), 2u);
    EXPECT_EQ(many[0], nullptr);
    EXPECT_EQ(many[1]->value, 2);
}

TEST_F(CachedEntityTest, TagsCountAndAreClearedOnDisableOnlyWhenAsked) {
    auto& tags = entity->Tags();
    tags.Add<Marker>();
    tags.Add<Marker>();
    tags.Add<OtherTag>();
    EXPECT_EQ(tags.Count(Reflect::TypeOf<Marker>()), 2);
    // Each Remove takes away one of the two additions: the count goes from 2 to 1 to 0, and a
    // further Remove returns false.
    EXPECT_TRUE(tags.Remove<Marker>());
    EXPECT_TRUE(tags.Has<Marker>());
    EXPECT_TRUE(tags.Remove<Marker>());
    EXPECT_FALSE(tags.Has<Marker>());
    EXPECT_FALSE(tags.Remove<Marker>());

    entity->SetEnabled(false);
    entity->SetEnabled(true);
    EXPECT_TRUE(entity->Tags().Has<OtherTag>());

    entity->SetClearTagsOnDisable(true);
    entity->SetEnabled(false);
    // Checked while the entity is still disabled, which shows that disabling clears the tags, not
    // the next enabling.
    EXPECT_FALSE(entity->Tags().Has<OtherTag>());
}

TEST_F(CachedEntityTest, EntityIdFindsTheEntityOnItsObjectOrFails) {
    auto* id = root->AddComponent<Id>();
    EXPECT_EQ(id->Entity(), static_cast<IEntity*>(entity));

    // Adding the component without an entity is accepted. The error comes only when Entity() is
    // called.
    auto* lonely = Engine::SceneObject::Create("Lonely")->AddComponent<Id>();
    try {
        lonely->Entity();
        FAIL();
    } catch (const Corvane::Entities::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Lonely (EntitiesTest::Id) does not have an entity attached.");
    }
}

TEST_F(CachedEntityTest, ActionAssetsRunForAnEntityAndRejectNone) {
    auto* action = Engine::Object::New<CountingAction>();
    action->Invoke(entity);
    EXPECT_EQ(action->calls, 1);
    try {
        action->Invoke(nullptr);
        FAIL();
    } catch (const Corvane::Entities::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "entity");
    }
    // Still 1: the null entity was refused before InvokeFor could run.
    EXPECT_EQ(action->calls, 1);
}

} // namespace EntitiesTest
