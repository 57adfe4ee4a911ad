// Rendering assets and renderers authored in resource files: materials with every kind of property, textures,
// meshes naming a built-in shape, sprites, and a scene's renderer with its material slots.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/rendering/mesh_filter.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/ui/sprite.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace {

using namespace Engine;

// Writes small JSON resource files into a temporary directory, loads them through the engine's
// resource system and checks the objects that result. The fixture prepares a texture and a
// material that refers to it; tests add their own meshes, sprites or scenes with Write before
// loading them. References between files are paths relative to the resource root, so loading one
// file pulls in the files it names. The resource root is shared state, which is why it is
// redirected for each test and put back afterwards.
class RenderingAssetTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before any load, because asset paths are looked up below this root.
        Resources::SetRoot(dir.Path());
        Write("textures/road.asset.json",
              R"({"type": "Engine::Texture2D", "fields": {"file": "textures/road.png", "width": 512, "height": 256,
                  "wrapMode": "Clamp"}})");
        Write("materials/road.asset.json", R"({"type": "Engine::Material", "fields": {"_shader": "Road/Surface",
            "_floats": [{"name": "_Glossiness", "value": 0.25}],
            "_colors": [{"name": "_Color", "value": {"r": 0.5, "g": 0.4, "b": 0.3, "a": 1}}],
            "_vectors": [{"name": "_Speed1", "value": {"x": 1, "y": 2}}],
            "_textures": [{"name": "_MainTex", "value": {"asset": "textures/road.asset.json"}}]}})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Points the root away from the temporary directory, so a later test does not look for its
        // assets there.
        Resources::SetRoot("resources");
    }
    // Takes a path relative to the root. Parent folders are created first, since an output stream
    // does not create them and the write would quietly fail. The unnamed stream closes at the end
    // of the statement, so the file is complete on return.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / path, std::ios::binary) << text;
    }

    EvorunTest::TempDirectory dir;
};

TEST_F(RenderingAssetTest, AMaterialLoadsItsPropertiesAndTexture) {
    auto* m = Resources::Load<Material>("materials/road.asset.json");
    // Prints the log on failure, where a loading problem would be explained.
    ASSERT_NE(m, nullptr) << testing::PrintToString(log.Messages());
    EXPECT_EQ(m->GetShader(), "Road/Surface");
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    // The main colour is the property named _Color, and the main texture further down is _MainTex.
    EXPECT_EQ(m->GetMainColor(), Color(0.5f, 0.4f, 0.3f, 1.0f));
    // The file gives x and y alone; components left out stay zero.
    EXPECT_EQ(m->GetVector(Material::PropertyToID("_Speed1")), Vector4(1, 2, 0, 0));
    Texture2D* tex = m->GetMainTexture();
    ASSERT_NE(tex, nullptr);
    // No such image exists in the directory: the asset holds the path and the authored size, and
    // loads without reading the picture.
    EXPECT_EQ(tex->file, "textures/road.png");
    EXPECT_EQ(tex->width, 512);
    EXPECT_EQ(tex->wrapMode, TextureWrapMode::Clamp);
}

TEST_F(RenderingAssetTest, MeshAndSpriteAssetsLoad) {
    Write("meshes/pillar.asset.json", R"({"type": "Engine::Mesh", "fields": {"_primitive": "Cylinder"}})");
    Write("sprites/coin.asset.json", R"({"type": "Engine::Sprite", "fields": {
        "_texture": {"asset": "textures/road.asset.json"}, "_pivot": {"x": 0, "y": 0}, "_pixelsPerUnit": 256}})");
    auto* mesh = Resources::Load<Mesh>("meshes/pillar.asset.json");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 102);
    auto* sprite = Resources::Load<Sprite>("sprites/coin.asset.json");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTextureRect().width, 512.0f); // the whole texture while no rect is set
    // Size in units is pixels divided by pixels per unit: 512 / 256 = 2 and 256 / 256 = 1.
    EXPECT_EQ(sprite->GetBounds().Size(), Vector3(2, 1, 0));
    // A pivot of (0, 0) puts the origin in the corner, so the centre is half the size away from
    // it.
    EXPECT_EQ(sprite->GetBounds().center, Vector3(1, 0.5f, 0));
}

TEST_F(RenderingAssetTest, ASceneRendererGetsItsMeshMaterialSlotsAndEnabledFlag) {
    Write("meshes/quad.asset.json", R"({"type": "Engine::Mesh", "fields": {"_primitive": "Quad"}})");
    Write("scenes/water.scene.json", R"({"objects": [{"name": "Water", "components": [
        {"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": "meshes/quad.asset.json"}}},
        {"type": "Engine::MeshRenderer", "enabled": false, "fields": {"_materials": [
            {"asset": "materials/road.asset.json"}, {"asset": "materials/road.asset.json"}]}}]}]})");
    std::vector<SceneObject*> roots;
    {
        // Lives for the load alone: the inner block ends it before the checks, while roots is
        // declared outside to outlast it.
        WakeBatch batch;
        roots = SceneLoader::LoadFile("scenes/water.scene.json");
    }
    ASSERT_EQ(roots.size(), 1u);
    auto* r = roots[0]->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->GetEnabled());
    Material* road = Resources::Load<Material>("materials/road.asset.json");
    // Both slots and the separate load give the same pointer, so an asset is loaded once and
    // shared by its users.
    EXPECT_EQ(r->SharedMaterials(), (std::vector<Material*>{road, road}));
    // The renderer has no mesh of its own in the file; it draws the one held by the mesh filter
    // beside it.
    EXPECT_EQ(r->DrawnMesh()->VertexCount(), 4);

    // GetMaterial gives the slot a copy of its own, so the write leaves the shared asset at 0.25.
    // Changing the asset itself would alter whatever else uses it.
    r->GetMaterial(0)->SetFloat("_Glossiness", 1.0f);
    EXPECT_FLOAT_EQ(road->GetFloat("_Glossiness"), 0.25f);
}

} // namespace
