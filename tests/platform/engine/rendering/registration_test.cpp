// Reflection of the rendering, animation and audio types: their serialized fields and the shapes they load as.
#include <gtest/gtest.h>

#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/rendering/material.h"
#include "platform/engine/rendering/mesh_filter.h"
#include "platform/engine/ui/sprite.h"
#include "platform/reflect/type.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using Reflect::ValueKind;

// Asset and scene data reach engine objects through reflection, and these tests hold that link in
// place. A table pins type names, field names and value kinds. The other tests then write
// reference fields through the registered shape, as a loader would, and check that wrong types are
// refused and that a component works from a field set this way. Types are found either by C++ type
// or by their registered name.
class RegistrationTest : public TestSupport::EngineTest {};

TEST_F(RegistrationTest, SerializedFieldsAreRegisteredWithTheirShapesForTable) {
    struct Case {
        const char* type;
        const char* field;
        ValueKind kind;
    };
    // The strings are the registered names, so renaming a type or field in its registration fails
    // its row here. The kind matters as well, since it tells a reader of the field what form the
    // value takes.
    const Case cases[] = {
        {"Engine::Material", "_shader", ValueKind::String},
        {"Engine::Material", "_floats", ValueKind::List},
        {"Engine::Material", "_textures", ValueKind::List},
        {"Engine::MaterialTexture", "value", ValueKind::Reference},
        {"Engine::MaterialVector", "value", ValueKind::Record},
        {"Engine::Texture2D", "file", ValueKind::String},
        {"Engine::Texture2D", "wrapMode", ValueKind::Enum},
        {"Engine::Mesh", "_primitive", ValueKind::String},
        {"Engine::MeshFilter", "_mesh", ValueKind::Reference},
        {"Engine::MeshRenderer", "_materials", ValueKind::List},
        {"Engine::MeshRenderer", "enabled", ValueKind::Bool},
        {"Engine::SkinnedMeshRenderer", "_mesh", ValueKind::Reference},
        {"Engine::SkinnedMeshRenderer", "_rootBone", ValueKind::Reference},
        {"Engine::SkinnedMeshRenderer", "_bones", ValueKind::List},
        {"Engine::Light", "lightType", ValueKind::Enum},
        {"Engine::Light", "color", ValueKind::Record},
        {"Engine::Sprite", "_texture", ValueKind::Reference},
        {"Engine::Sprite", "_pivot", ValueKind::Record},
        {"Engine::Animator", "controller", ValueKind::Reference},
        {"Engine::AudioSource", "clip", ValueKind::Reference},
        {"Engine::ParticleSystem", "sizeOverLifetime", ValueKind::Record},
        {"Engine::ParticleSystem", "colorOverLifetime", ValueKind::Record},
        {"Engine::AnimationCurve", "keys", ValueKind::List},
        {"Engine::Gradient", "keys", ValueKind::List},
    };
    for (const Case& c : cases) {
        // The trace names the row, because the assertions below are shared by the whole table.
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const Reflect::Type* type = Reflect::Type::FindByName(c.type);
        // The null checks are fatal because the next line uses the pointer. A missing type or
        // field therefore ends the test, and later rows go unchecked until it is mended.
        ASSERT_NE(type, nullptr);
        const Reflect::Field* field = type->FindField(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->shape->kind, c.kind);
    }
    // Being registered is not enough for these two: the mesh filter must also be marked as a
    // component, and a material must be creatable from its type alone.
    EXPECT_TRUE(Reflect::TypeOf<MeshFilter>().IsComponent());
    EXPECT_NE(Reflect::TypeOf<Material>().CreateDefault(), nullptr);
}

TEST_F(RegistrationTest, ReferenceFieldsTakeOnlyObjectsOfTheirType) {
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    auto* clip = Object::New<AudioClip>();
    auto* material = Object::New<Material>();
    const Reflect::Field* field = Reflect::TypeOf<AudioSource>().FindField("clip");
    ASSERT_NE(field, nullptr);
    // The field's address is untyped, so the compiler cannot catch a wrong object. The shape must
    // check the type itself, return false and leave the field as it was, which is null here.
    EXPECT_FALSE(field->shape->setReference(field->address(source), material));
    EXPECT_EQ(source->clip.Get(), nullptr);
    EXPECT_TRUE(field->shape->setReference(field->address(source), clip));
    EXPECT_EQ(source->clip.Get(), clip);
    // Reading through the shape must give the same object as reading the member directly.
    EXPECT_EQ(field->shape->getReference(field->address(source)), clip);
}

TEST_F(RegistrationTest, AnAnimatorGivenItsControllerAsAFieldStartsInTheDefaultState) {
    auto* controller = Object::New<AnimatorController>();
    // The value 1.5 is the parameter's default and is read back from the animator at the end,
    // which shows that defaults are taken over on waking.
    controller->parameters.push_back(AnimatorParameter{"Speed", AnimatorParameterType::Float, 1.5f});
    controller->states.push_back(AnimatorState{"Idle"});

    SceneObject* model = SceneObject::Create("Model");
    // The object is made inactive before the animator is added, so the animator cannot wake while
    // its controller is still null.
    model->SetActive(false);
    auto* animator = model->AddComponent<Animator>();
    const Reflect::Field* field = Reflect::TypeOf<Animator>().FindField("controller");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->shape->setReference(field->address(animator), controller));
    // Activation wakes the animator, which by now has its controller. No default state is named,
    // so the one state in the list is entered.
    model->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
}

} // namespace
