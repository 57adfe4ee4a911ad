// Every easy component and asset type is registered under its full name with the fields scene files set.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/object.h"
#include "platform/reflect/type.h"
#include "platform/reflect/value_shape.h"

namespace {

// Walks a table of expected types and checks each against the reflection registry, first the type
// as a whole and then field by field. The failure messages carry the type and field name, because
// one loop serves the whole table and a bare failure would not say which entry broke.
TEST(EasyRegistration, ScenesCanNameEveryTypeAndField) {
    using Reflect::ValueKind;
    struct Case {
        std::string type;
        // Whether CreateDefault is expected to give an object. It is false for EasyStateBehaviour
        // alone, which must be registered with its fields although no instance of it can be made.
        bool creatable;
        std::vector<std::pair<std::string, ValueKind>> fields;
    };
    // Lookup is by full name, so the shared namespace prefix is put in front of each short name
    // here.
    const std::string ns = "Corvane::FSA::Components::Easy::";
    const std::vector<Case> cases{
        {ns + "EasyTrigger", true, {{"_overrideName", ValueKind::Bool}, {"_overridenName", ValueKind::String}}},
        {ns + "EasyState", true, {{"_isTerminal", ValueKind::Bool}, {"_transitions", ValueKind::List}}},
        {ns + "EasyFsa", true, {{"_initialState", ValueKind::Reference}, {"_runOnStart", ValueKind::Bool}}},
        {ns + "EasyFsaLogger", true, {{"_fsa", ValueKind::Reference}}},
        {ns + "EasyFsaBehaviourUpdater",
         true,
         {{"UpdateEnabled", ValueKind::Bool},
          {"FixedUpdateEnabled", ValueKind::Bool},
          {"StateChangeEnabled", ValueKind::Bool}}},
        {ns + "EasyStateBehaviour", false, {{"_enabled", ValueKind::Bool}, {"_acceptedStates", ValueKind::List}}},
        {ns + "EasyFsaTerminalStopper",
         true,
         {{"AcceptAnyOld", ValueKind::Bool},
          {"_acceptedOldStates", ValueKind::List},
          {"AcceptAnyNew", ValueKind::Bool},
          {"_acceptedNewStates", ValueKind::List}}},
        {ns + "EasyStateOnlyObject",
         true,
         {{"_mode", ValueKind::Enum}, {"_targetObject", ValueKind::Reference}, {"_states", ValueKind::List}}},
        {ns + "EasyFsaDebugger", true, {{"_fsa", ValueKind::Reference}, {"_triggerToFire", ValueKind::Reference}}},
        {ns + "EasyFsaVisualizer",
         true,
         {{"_fsa", ValueKind::Reference},
          {"Enabled", ValueKind::Bool},
          {"InitialState", ValueKind::Bool},
          {"CurrentState", ValueKind::Bool},
          {"AllStates", ValueKind::Bool},
          {"Transitions", ValueKind::Bool}}},
    };
    for (const Case& c : cases) {
        const Reflect::Type* type = Reflect::Type::FindByName(c.type);
        // An assertion rather than an expectation, since the lines below dereference the type; a
        // missing type ends the test here.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_TRUE(type->IsRegistered()) << c.type;
        EXPECT_TRUE(type->IsEngineObject()) << c.type;
        // Compares two booleans, so it fails both when a creatable type gives null and when
        // EasyStateBehaviour gives an object.
        EXPECT_EQ(type->CreateDefault() != nullptr, c.creatable) << c.type;
        for (const auto& [name, kind] : c.fields) {
            const Reflect::Field* field = type->FindField(name);
            ASSERT_NE(field, nullptr) << c.type << "." << name;
            EXPECT_EQ(field->shape->kind, kind) << c.type << "." << name;
        }
    }

    // The table only says that _transitions is a list. These checks go one level deeper, to the
    // nested type of its elements and the types its two references accept.
    const Reflect::Type* transition = Reflect::Type::FindByName(ns + "EasyState::Transition");
    ASSERT_NE(transition, nullptr);
    // Type descriptors are compared by address: the list's element type must be the very
    // descriptor that the lookup by name returns.
    EXPECT_EQ(Reflect::Type::FindByName(ns + "EasyState")->FindField("_transitions")->shape->element->type, transition);
    EXPECT_EQ(transition->FindField("Trigger")->shape->type, Reflect::Type::FindByName(ns + "EasyTrigger"));
    // The target is declared as EasyStateBase, not EasyState, unlike the trigger, which names its
    // concrete type.
    EXPECT_EQ(transition->FindField("State")->shape->type, Reflect::Type::FindByName(ns + "EasyStateBase"));
    const Reflect::Type* mode = Reflect::Type::FindByName(ns + "EasyStateOnlyObject::Mode");
    ASSERT_NE(mode, nullptr);
    // Pins the number behind the name as well, so reordering the enum's values would fail here.
    EXPECT_EQ(mode->FindEnumValue("Inactive")->value, 1);
}

// The debugger is offered to its own _fsa field, which makes it a real engine object of the wrong
// type without building a second one.
TEST(EasyRegistration, ReferenceFieldsRefuseObjectsOfOtherTypes) {
    const Reflect::Type* debugger = Reflect::Type::FindByName("Corvane::FSA::Components::Easy::EasyFsaDebugger");
    auto made = debugger->CreateDefault();
    const Reflect::Field* fsa = debugger->FindField("_fsa");
    // The field's address is worked out from the raw pointer that CastRaw gives for the debugger
    // type, not from the object pointer itself.
    void* address = fsa->address(debugger->CastRaw(made.get()));
    EXPECT_FALSE(fsa->shape->setReference(address, made.get()));
    // A refused assignment must leave the field as it was, here null.
    EXPECT_EQ(fsa->shape->getReference(address), nullptr);
    // Null passes the type check, so a reference can be cleared.
    EXPECT_TRUE(fsa->shape->setReference(address, nullptr));
}

} // namespace
