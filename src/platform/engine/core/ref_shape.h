// The serialized shape of `Engine::Ref<T>` fields: a reference to a scene object, component or asset.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/reflect/value_shape.h"

namespace Reflect {

// Lets the reflection layer read and write an engine reference field without knowing its target
// type. One `ValueShape` is built per `T`, on first use; its two callbacks take the field's
// address, one handing out the live target or null, the other storing a new one.
template <class T>
struct ShapeTraits<Engine::Ref<T>> {
    static const ValueShape& Get() {
        static const ValueShape shape = [] {
            ValueShape s{ValueKind::Reference, &TypeOf<T>()};
            s.getReference = [](const void* v) -> Object* {
                T* target = static_cast<const Engine::Ref<T>*>(v)->Get();
                return target ? dynamic_cast<Object*>(target) : nullptr;
            };
            s.setReference = [](void* v, Object* target) {
                auto* ref = static_cast<Engine::Ref<T>*>(v);
                if (!target) {
                    ref->Reset();
                    return true;
                }
                T* typed = dynamic_cast<T*>(target);
                // A target of another type is refused, and the field keeps its old reference.
                if (!typed)
                    return false;
                ref->Reset(typed);
                return true;
            };
            return s;
        }();
        return shape;
    }
};

} // namespace Reflect
