// Writes a registered field of a reflected object, as a data file would before the object wakes.
#pragma once

#include <gtest/gtest.h>

#include "platform/reflect/object.h"
#include "platform/reflect/type.h"

namespace TestSupport {

/// `V` must be the field's exact type; an unknown field name fails the test.
template <class V>
void SetField(Reflect::Object* obj, const char* name, V value) {
    const Reflect::Field* field = obj->GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->address(field->declaringType->CastRaw(obj))) = value;
}

} // namespace TestSupport
