// Test helpers that author easy automata the way a scene file does: through the registered serialized fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_trigger.h"
#include "platform/engine/core/object.h"
#include "platform/reflect/type.h"
#include "platform/reflect/value_shape.h"

namespace Corvane::FSA::Testing {

/// The address of a registered field (own or inherited) inside `owner`; fails the test when there is none.
inline void* FieldAddress(Reflect::Object& owner, std::string_view name, const Reflect::ValueShape** shape) {
    const Reflect::Field* field = owner.GetType().FindField(name);
    if (!field) {
        ADD_FAILURE() << owner.GetType().FullName() << " has no field " << name;
        return nullptr;
    }
    *shape = field->shape;
    return field->address(field->declaringType->CastRaw(&owner));
}

template <typename V>
void SetValue(Reflect::Object& owner, std::string_view name, V value) {
    const Reflect::ValueShape* shape = nullptr;
    if (void* address = FieldAddress(owner, name, &shape))
        *static_cast<V*>(address) = value;
}

inline void SetReference(Reflect::Object& owner, std::string_view name, Reflect::Object* target) {
    const Reflect::ValueShape* shape = nullptr;
    void* address = FieldAddress(owner, name, &shape);
    ASSERT_TRUE(address);
    ASSERT_EQ(shape->kind, Reflect::ValueKind::Reference) << name;
    EXPECT_TRUE(shape->setReference(address, target)) << name;
}

/// Appends references to a list-of-references field.
inline void AddReferences(Reflect::Object& owner, std::string_view name, std::vector<Reflect::Object*> targets) {
    const Reflect::ValueShape* shape = nullptr;
    void* list = FieldAddress(owner, name, &shape);
    ASSERT_TRUE(list);
    ASSERT_EQ(shape->kind, Reflect::ValueKind::List) << name;
    ASSERT_EQ(shape->element->kind, Reflect::ValueKind::Reference) << name;
    for (Reflect::Object* target : targets) {
        std::size_t index = shape->size(list);
        shape->resize(list, index + 1);
        EXPECT_TRUE(shape->element->setReference(shape->at(list, index), target)) << name;
    }
}

/// Appends one {Trigger, State} entry to an EasyState's transition list; either may be none.
inline void AddTransition(Reflect::Object& state, Reflect::Object* trigger, Reflect::Object* target) {
    const Reflect::ValueShape* shape = nullptr;
    void* list = FieldAddress(state, "_transitions", &shape);
    ASSERT_TRUE(list);
    ASSERT_EQ(shape->element->kind, Reflect::ValueKind::Record);
    std::size_t index = shape->size(list);
    shape->resize(list, index + 1);
    void* entry = shape->at(list, index);
    const Reflect::Type& record = *shape->element->type;
    for (auto [fieldName, value] : {std::pair{"Trigger", trigger}, std::pair{"State", target}}) {
        const Reflect::Field* field = record.FindField(fieldName);
        ASSERT_TRUE(field) << fieldName;
        EXPECT_TRUE(field->shape->setReference(field->address(entry), value)) << fieldName;
    }
}

/// A trigger asset named `name`; engine-owned like any asset.
inline Components::Easy::EasyTrigger* NewTrigger(std::string name) {
    auto* trigger = Engine::Object::New<Components::Easy::EasyTrigger>();
    trigger->SetName(std::move(name));
    return trigger;
}

} // namespace Corvane::FSA::Testing
