// Render settings and lights: values that reset with the runtime, and the list of enabled lights.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/rendering/light.h"
#include "platform/engine/rendering/render_environment.h"
#include "platform/engine/rendering/render_settings.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// Render settings are values shared by the whole runtime, while lights and scene environments are
// components that feed the renderer as they become active. The tests set the shared values
// directly or through an environment component and check when they change or fall back to
// defaults. They also follow the light list as components are enabled, deactivated and destroyed.
class RenderSettingsTest : public TestSupport::EngineTest {};

TEST_F(RenderSettingsTest, ValuesHoldUntilTheRuntimeResets) {
    auto* sky = Object::New<Material>("Skybox/Gradient");
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(0.8f, 0.6f, 0.9f));
    RenderSettings::SetAmbientLight(Color::Black());
    EXPECT_EQ(RenderSettings::GetSkybox(), sky);
    EXPECT_TRUE(RenderSettings::GetFog());
    EXPECT_EQ(RenderSettings::GetFogColor(), Color(0.8f, 0.6f, 0.9f));

    Object::DestroyImmediate(sky);
    // The settings do not keep the material alive, and a destroyed skybox reads as null instead of
    // a dangling pointer.
    EXPECT_EQ(RenderSettings::GetSkybox(), nullptr);

    // The skybox is already null, so the fog switch and the two colours are what show the reset.
    Runtime::Reset();
    EXPECT_EQ(RenderSettings::GetSkybox(), nullptr);
    EXPECT_FALSE(RenderSettings::GetFog());
    EXPECT_EQ(RenderSettings::GetFogColor(), RenderSettings::DefaultFogColor);
    EXPECT_EQ(RenderSettings::GetAmbientLight(), RenderSettings::DefaultAmbientLight);
}

TEST_F(RenderSettingsTest, EnabledLightsAreListedInOrder) {
    auto* sun = SceneObject::Create("Sun")->AddComponent<Light>();
    auto* lamp = SceneObject::Create("Lamp")->AddComponent<Light>();
    lamp->SetLightType(LightType::Point);
    lamp->SetIntensity(-2.0f);
    // Negative intensity is raised to 0.
    EXPECT_FLOAT_EQ(lamp->GetIntensity(), 0.0f);
    EXPECT_EQ(Light::AllLights(), (std::vector<Light*>{sun, lamp}));

    sun->SetEnabled(false);
    EXPECT_EQ(Light::AllLights(), (std::vector<Light*>{lamp}));
    // Deactivating the object removes its light from the list, though the light's own enabled flag
    // was not touched.
    lamp->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(Light::AllLights().empty());
    // The sun comes back to the list once it is enabled again.
    sun->SetEnabled(true);
    EXPECT_EQ(Light::AllLights(), (std::vector<Light*>{sun}));

    Object::DestroyImmediate(sun->GetSceneObject());
    EXPECT_TRUE(Light::AllLights().empty());
}

} // namespace

TEST_F(RenderSettingsTest, ASceneEnvironmentSetsFogAndAmbientWhenItsObjectBecomesActive) {
    SceneObject* o = SceneObject::Create("Environment");
    // The object is inactive while the values are set, so the environment applies them together on
    // activation and fog stays off until then.
    o->SetActive(false);
    auto* environment = o->AddComponent<RenderEnvironment>();
    environment->SetFogStartDistance(30.0f);
    environment->SetFogEndDistance(10.0f);
    environment->SetAmbientLight(Color(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(RenderSettings::GetFog());

    o->SetActive(true);
    EXPECT_TRUE(RenderSettings::GetFog());
    EXPECT_EQ(RenderSettings::GetAmbientLight(), Color(0.1f, 0.2f, 0.3f));
    // An end before the start would be fog thicker near than far: it ends where it starts.
    EXPECT_FLOAT_EQ(RenderSettings::GetFogStartDistance(), 30.0f);
    EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), 30.0f);
}
