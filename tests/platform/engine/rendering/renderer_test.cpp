// Renderers: shared material lists, copies made on first access for writing, meshes drawn, and bounds.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/rendering/mesh_filter.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/rendering/skinned_mesh_renderer.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// Renderers hold materials in numbered slots and meshes through filters, and these tests fix who
// owns what. Shared access hands out the asset itself, so a write reaches its other users. Access
// for writing puts a private copy in the slot and returns that same copy from then on. The copy
// lives until its slot is given something else or its renderer is destroyed. The last tests cover
// how bounds follow the object's placement or a root bone.
class RendererTest : public TestSupport::EngineTest {
protected:
    // The starting value of 0.5 lets a test tell whether a later write reached the asset or stayed
    // in a copy.
    Material* Asset(const char* name) {
        auto* m = Object::New<Material>();
        m->SetName(name);
        m->SetFloat("_Glossiness", 0.5f);
        return m;
    }
    MeshRenderer* Piece(const char* name) { return SceneObject::Create(name)->AddComponent<MeshRenderer>(); }
};

TEST_F(RendererTest, SharedMaterialsAreTheAssetsInSlotOrder) {
    Material* wall = Asset("BridgeWall");
    Material* inside = Asset("BridgeInside");
    MeshRenderer* r = Piece("Bridge");
    // A renderer without slots answers null or an empty list, so callers must check before using a
    // material.
    EXPECT_EQ(r->SharedMaterial(), nullptr);
    EXPECT_EQ(r->GetMaterial(), nullptr);
    EXPECT_TRUE(r->Materials().empty());

    r->SetSharedMaterials({wall, inside});
    EXPECT_EQ(r->MaterialCount(), 2);
    EXPECT_EQ(r->SharedMaterials(), (std::vector<Material*>{wall, inside}));
    EXPECT_EQ(r->SharedMaterial(), wall);

    Material* border = Asset("RoadBorder");
    r->SetSharedMaterial(border); // replaces slot 0 only
    EXPECT_EQ(r->SharedMaterials(), (std::vector<Material*>{border, inside}));

    Object::DestroyImmediate(inside);
    // The destroyed material's slot stays as null, so the numbers of the other slots do not shift.
    EXPECT_EQ(r->SharedMaterials(), (std::vector<Material*>{border, nullptr}));
    EXPECT_EQ(r->GetMaterial(1), nullptr);
    // An index past the end or below zero gives null, as an empty slot does.
    EXPECT_EQ(r->GetMaterial(2), nullptr);
    EXPECT_EQ(r->GetMaterial(-1), nullptr);
}

TEST_F(RendererTest, WritingThroughSharedMaterialsChangesEveryUser) {
    Material* road = Asset("RoadInside");
    MeshRenderer* a = Piece("A");
    MeshRenderer* b = Piece("B");
    a->SetSharedMaterial(road);
    b->SetSharedMaterial(road);
    a->SharedMaterial()->SetFloat("_Glossiness", 0.1f);
    EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Glossiness"), 0.1f);
}

TEST_F(RendererTest, TheFirstAccessForWritingMakesThisRenderersOwnCopy) {
    Material* skin = Asset("Skin");
    MeshRenderer* a = Piece("A");
    MeshRenderer* b = Piece("B");
    // The same asset fills two slots to show that copies are made by slot and not by asset.
    a->SetSharedMaterials({skin, skin});
    b->SetSharedMaterial(skin);

    Material* own = a->GetMaterial(1);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, skin);
    EXPECT_EQ(own->GetName(), "Skin (Instance)");
    EXPECT_EQ(a->GetMaterial(1), own); // no second copy
    // The copy takes the asset's place in its slot, so even shared access now returns the copy
    // there. Slot 0 still holds the asset because it has not been asked for.
    EXPECT_EQ(a->SharedMaterials(), (std::vector<Material*>{skin, own}));

    own->SetFloat("_Glossiness", 0.9f);
    EXPECT_FLOAT_EQ(skin->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(b->SharedMaterial(), skin);

    // Asking for the whole list copies what is still shared: slot 0 gets a new copy and slot 1
    // keeps the one it has.
    std::vector<Material*> all = a->Materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], skin);
    EXPECT_NE(all[0], own);
    EXPECT_EQ(all[1], own);
}

TEST_F(RendererTest, CopiesGoWithTheRendererOrWhenTheirSlotIsReplaced) {
    Material* skin = Asset("Skin");
    MeshRenderer* r = Piece("Body");
    r->SetSharedMaterials({skin, skin});
    // A Ref turns false when its object is destroyed, so the test can ask about the copies after
    // they are gone, which a raw pointer would not allow.
    Ref<Material> first(r->GetMaterial(0));
    Ref<Material> second(r->GetMaterial(1));

    // Slot 0 goes back to the asset and leaves the first copy without a user. The second is passed
    // in again, so replacing the list must compare old and new entries before destroying any
    // copies.
    r->SetSharedMaterials({skin, second.Get()}); // the second copy stays in use
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    Object::Destroy(r->GetSceneObject());
    Step();
    EXPECT_FALSE(second);
    ASSERT_NE(skin->GetInstanceID(), 0);
    EXPECT_FLOAT_EQ(skin->GetFloat("_Glossiness"), 0.5f); // the asset itself is left alone
}

TEST_F(RendererTest, EnabledFollowsSetEnabledAndLoadsAsAField) {
    MeshRenderer* r = Piece("Water");
    EXPECT_TRUE(r->GetEnabled());
    r->SetEnabled(false);
    EXPECT_FALSE(r->GetEnabled());
    const Reflect::Field* field = Reflect::TypeOf<MeshRenderer>().FindField("enabled");
    ASSERT_NE(field, nullptr);
    // The flag that SetEnabled writes is the serialized field itself, so a value loaded from a
    // file takes effect without the setter.
    EXPECT_FALSE(*static_cast<bool*>(field->address(r)));
}

TEST_F(RendererTest, MeshRendererDrawsItsFiltersMeshAndPlacesItsBounds) {
    SceneObject* o = SceneObject::Create("Pillar");
    auto* filter = o->AddComponent<MeshFilter>();
    auto* r = o->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->DrawnMesh(), nullptr);
    o->GetTransform()->SetPosition({10, 0, 0});
    // With no mesh to measure, the bounds shrink to a point at the object's position.
    EXPECT_EQ(r->GetBounds().Size(), Vector3::Zero());
    EXPECT_EQ(r->GetBounds().center, Vector3(10, 0, 0));

    Mesh* cylinder = Mesh::CreatePrimitive(PrimitiveType::Cylinder);
    filter->SetSharedMesh(cylinder);
    o->GetTransform()->SetLocalScale({2, 1, 1});
    o->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90)); // lies along x
    Bounds b = r->GetBounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    // Scale comes before rotation. The cylinder's 1×2×1 box becomes 2×2×1 when x is doubled, and
    // the quarter turn about z swaps x and y, giving 2×2×1 again. Rotating first would give 4×1×1.
    EXPECT_EQ(b.Size(), Vector3(2, 2, 1));
}

TEST_F(RendererTest, MeshFilterCopiesItsMeshOnFirstWriteAccess) {
    SceneObject* o = SceneObject::Create("Rock");
    auto* filter = o->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->GetMesh(), nullptr);
    Mesh* cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    filter->SetSharedMesh(cube);
    Mesh* own = filter->GetMesh();
    EXPECT_NE(own, cube);
    EXPECT_EQ(filter->GetMesh(), own);
    // The filter's shared mesh is now the copy, so the renderer draws what the caller edits.
    EXPECT_EQ(filter->GetSharedMesh(), own);
    own->Clear();
    EXPECT_EQ(cube->VertexCount(), 24);

    Ref<Mesh> copy(own);
    // Putting the cube back leaves the filter's copy unused, and it is gone after the next step.
    filter->SetSharedMesh(cube);
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(RendererTest, SkinnedRendererBoundsFollowTheRootBone) {
    SceneObject* model = SceneObject::Create("Creature");
    SceneObject* hips = SceneObject::Create("Hips", model);
    auto* r = model->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Capsule));
    // Without a root bone the renderer falls back to its own transform, and it does so again below
    // once the bone is destroyed.
    EXPECT_EQ(r->GetRootBone(), model->GetTransform());
    r->SetRootBone(hips->GetTransform());
    r->SetBones({hips->GetTransform()});
    hips->GetTransform()->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(r->GetBounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(r->GetBounds().Size(), Vector3(1, 2, 1));

    Object::DestroyImmediate(hips);
    EXPECT_EQ(r->GetRootBone(), model->GetTransform());
    // The destroyed bone leaves a null entry, which keeps the list's length and the positions of
    // its entries.
    EXPECT_EQ(r->GetBones(), (std::vector<Transform*>{nullptr}));
}

} // namespace
