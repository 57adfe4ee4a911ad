// Materials: run-wide property ids, properties of each kind by name and id, defaults, and copies.
#include <gtest/gtest.h>

#include "platform/engine/rendering/material.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// These tests treat a material as a store of values keyed by integer property ids. A name is first
// turned into an id, and either form can then set or read a float, colour, vector or texture. Ids
// belong to the whole run, while the values belong to one material, so a copy starts equal to its
// source and then goes its own way. The fixture adds nothing, and the tests build their own
// objects.
class MaterialTest : public TestSupport::EngineTest {};

TEST_F(MaterialTest, PropertyIdsAreStableForTheWholeRun) {
    const int degree = Material::PropertyToID("_Degree1");
    const int noise = Material::PropertyToID("_Noise1");
    EXPECT_GT(degree, 0);
    EXPECT_NE(degree, noise);
    // The name is put together at run time, so the match must come from its characters and not
    // from the address of a literal.
    EXPECT_EQ(Material::PropertyToID(std::string("_Degree") + "1"), degree);
    EXPECT_NE(Material::PropertyToID("_degree1"), degree); // names are case-sensitive
    EXPECT_EQ(Material::IDToProperty(degree), "_Degree1");

    // Ids must outlast a reset, or an id kept by a caller would afterwards point at another
    // property.
    Runtime::Reset();
    EXPECT_EQ(Material::PropertyToID("_Degree1"), degree);
    EXPECT_EQ(Material::PropertyToID("_Noise1"), noise);

    // Zero, negative and far too large ids name no property and give an empty string.
    EXPECT_EQ(Material::IDToProperty(0), "");
    EXPECT_EQ(Material::IDToProperty(-3), "");
    EXPECT_EQ(Material::IDToProperty(1 << 30), "");
}

TEST_F(MaterialTest, PropertiesOfEachKindReadBackByNameOrId) {
    auto* m = Object::New<Material>("Creature/Skin");
    auto* tex = Object::New<Texture2D>();
    const int speed = Material::PropertyToID("_Speed1");

    m->SetFloat("_Degree1", 0.4f);
    m->SetColor("_Tint", Color(0.1f, 0.2f, 0.3f, 0.4f));
    // This value is set by id and read back by name below, while the float and colour go the other
    // way, so both forms must reach the same entry.
    m->SetVector(speed, Vector4(1, 2, 0, 0));
    m->SetTexture("_Texture1", tex);

    EXPECT_EQ(m->GetShader(), "Creature/Skin");
    EXPECT_FLOAT_EQ(m->GetFloat(Material::PropertyToID("_Degree1")), 0.4f);
    EXPECT_EQ(m->GetColor(Material::PropertyToID("_Tint")), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m->GetVector("_Speed1"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(m->GetTexture("_Texture1"), tex);

    m->SetFloat("_Degree1", 0.8f); // overwrites, does not add
    EXPECT_FLOAT_EQ(m->GetFloat("_Degree1"), 0.8f);

    // A kind keeps its own value under a shared name.
    m->SetFloat("_Tint", 2.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Tint"), 2.0f);
    EXPECT_EQ(m->GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));

    // A name counts as present whichever kind holds it: here float, colour, vector and texture.
    for (const char* name : {"_Degree1", "_Tint", "_Speed1", "_Texture1"})
        EXPECT_TRUE(m->HasProperty(name)) << name;
    EXPECT_FALSE(m->HasProperty("_Degree2"));
}

TEST_F(MaterialTest, UnsetPropertiesReadAsZeroAndUnknownIdsChangeNothing) {
    auto* m = Object::New<Material>();
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m->GetColor("_Missing"), Color(0, 0, 0, 0));
    EXPECT_EQ(m->GetVector("_Missing"), Vector4());
    EXPECT_EQ(m->GetTexture("_Missing"), nullptr);
    // The main colour is the exception to zero defaults: unset, it reads white, although an unset
    // colour read by name is transparent black.
    EXPECT_EQ(m->GetMainColor(), Color::White());

    // A write to an id that no name has must be dropped without creating an entry.
    m->SetFloat(0, 1.0f);
    m->SetColor(1 << 30, Color::Red());
    EXPECT_FALSE(m->HasProperty(0));
    EXPECT_FALSE(m->HasProperty(1 << 30));

    // The main colour is kept under "_Color", so both ways of reading see this write.
    m->SetMainColor(Color::Red());
    EXPECT_EQ(m->GetColor("_Color"), Color::Red());
    EXPECT_EQ(m->GetMainColor(), Color::Red());
}

TEST_F(MaterialTest, ATexturePropertyReadsNullOnceItsTextureIsDestroyed) {
    auto* m = Object::New<Material>();
    auto* tex = Object::New<Texture2D>();
    m->SetMainTexture(tex);
    EXPECT_EQ(m->GetMainTexture(), tex);
    Object::DestroyImmediate(tex);
    EXPECT_EQ(m->GetMainTexture(), nullptr);
    // The entry stays after its texture is gone, so presence means the property was set, not that
    // it holds a live texture.
    EXPECT_TRUE(m->HasProperty(Material::MainTextureProperty));
}

TEST_F(MaterialTest, InstantiateCopiesEverythingAndThenChangesAlone) {
    auto* source = Object::New<Material>("Road");
    source->SetName("RoadInside");
    source->SetFloat("_Glossiness", 0.5f);
    source->SetMainColor(Color::Gray());

    Material* copy = Material::Instantiate(*source);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->GetName(), "RoadInside (Instance)");
    EXPECT_EQ(copy->GetShader(), "Road");
    EXPECT_FLOAT_EQ(copy->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(copy->GetMainColor(), Color::Gray());

    copy->SetFloat("_Glossiness", 0.9f);
    copy->SetFloat("_Extra", 1.0f);
    EXPECT_FLOAT_EQ(source->GetFloat("_Glossiness"), 0.5f);
    EXPECT_FALSE(source->HasProperty("_Extra"));

    // Copying back overwrites 0.5 with 0.9 and also adds the property the source lacked.
    source->CopyPropertiesFrom(*copy);
    EXPECT_FLOAT_EQ(source->GetFloat("_Glossiness"), 0.9f);
    EXPECT_TRUE(source->HasProperty("_Extra"));
}

} // namespace
