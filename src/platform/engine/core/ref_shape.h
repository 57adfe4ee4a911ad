// The serialized shape of `Engine::Ref<T>`: a reference field that data files fill by id or resource path.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/reflect/value_shape.h"

namespace Reflect {

template <class T>
struct ShapeTraits<Engine::Ref<T>> {
    static const ValueShape& Get() {
        static const ValueShape shape = [] {
            ValueShape s{ValueKind::Reference, &TypeOf<T>()};
            s.getReference = [](const void* v) -> Object* {
                T* target = static_cast<const Engine::Ref<T>*>(v)->Get();
                if constexpr (std::is_base_of_v<Object, T>)
                    return target;
                else
                    return dynamic_cast<Object*>(target);
            };
            s.setReference = [](void* v, Object* target) {
                auto* ref = static_cast<Engine::Ref<T>*>(v);
                if (!target) {
                    ref->Reset();
                    return true;
                }
                if (!dynamic_cast<Engine::Object*>(target))
                    return false;
                T* typed = Reflect::Cast<T>(target);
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
