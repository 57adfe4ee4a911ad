// The attribution component's debug flag is a serialized field that code can switch.
#include <gtest/gtest.h>

#include "platform/attribution/attribution_component.h"
#include "platform/engine/core/scene_object.h"
#include "platform/reflect/type_of.h"
#include "support/engine_fixture.h"

namespace {

using AttributionSdk::AttributionComponent;

// Checks that a newly added component starts with debug logging on, that the setter turns it off,
// and that reflection reads the same storage as the getter.
class AttributionComponentTest : public TestSupport::EngineTest {};

TEST_F(AttributionComponentTest, DebugLoggingIsAnAuthoredSwitch) {
    auto* sdk = Engine::SceneObject::Create("Attribution")->AddComponent<AttributionComponent>();
    EXPECT_TRUE(sdk->IsDebugLogging());
    sdk->SetDebugLogging(false);
    EXPECT_FALSE(sdk->IsDebugLogging());
    // The lookup uses the serialized name, so renaming the registered field fails here, before a
    // null is dereferenced.
    const Reflect::Field* field = Reflect::TypeOf<AttributionComponent>().FindField("_debugLogging");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(*static_cast<bool*>(field->address(sdk)));
}

} // namespace
