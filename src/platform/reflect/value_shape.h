// How a serialized value is laid out: a primitive, an enum, a record of fields, a list or a reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/reflect/type_of.h"

namespace Reflect {

class Object;

enum class ValueKind { Bool, Int, Float, Double, String, Enum, Record, List, Reference };

/// Operations on a value of one C++ type, reached through `void*` addresses. Primitive kinds map to
/// `bool`, `std::int32_t`, `float`, `double` and `std::string`.
struct ValueShape {
    ValueKind kind = ValueKind::Int;
    /// Enum: the enum type; Record: the record type; Reference: the type referred to.
    const Type* type = nullptr;
    /// List: the element shape.
    const ValueShape* element = nullptr;

    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t n) = nullptr;
    void* (*at)(void* list, std::size_t i) = nullptr;

    std::int64_t (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, std::int64_t v) = nullptr;
    /// Enum: the range of its underlying type, which every number read into it must fit.
    std::int64_t enumMin = 0;
    std::int64_t enumMax = 0;

    Object* (*getReference)(const void* value) = nullptr;
    /// Returns false when the object is not of the referenced type (the value is left unchanged).
    bool (*setReference)(void* value, Object* target) = nullptr;
};

/// `ShapeTraits<T>::Get()` describes T. Specialised here for primitives, enums, vectors and records;
/// the engine adds its reference types.
template <class T, class Enable = void>
struct ShapeTraits {
    static_assert(std::is_class_v<T>, "no serialized shape for this type");
    static const ValueShape& Get() {
        static const ValueShape shape{ValueKind::Record, &TypeOf<T>()};
        return shape;
    }
};

template <class T>
const ValueShape& ShapeOf() {
    return ShapeTraits<T>::Get();
}

#define EVORUN_REFLECT_PRIMITIVE(CppType, Kind)                                                                        \
    template <>                                                                                                        \
    struct ShapeTraits<CppType> {                                                                                      \
        static const ValueShape& Get() {                                                                               \
            static const ValueShape shape{ValueKind::Kind, &TypeOf<CppType>()};                                        \
            return shape;                                                                                              \
        }                                                                                                              \
    };
EVORUN_REFLECT_PRIMITIVE(bool, Bool)
EVORUN_REFLECT_PRIMITIVE(std::int32_t, Int)
EVORUN_REFLECT_PRIMITIVE(float, Float)
EVORUN_REFLECT_PRIMITIVE(double, Double)
EVORUN_REFLECT_PRIMITIVE(std::string, String)
#undef EVORUN_REFLECT_PRIMITIVE

template <class E>
struct ShapeTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const ValueShape& Get() {
        static const ValueShape shape = [] {
            ValueShape s{ValueKind::Enum, &TypeOf<E>()};
            s.getEnum = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const E*>(v)); };
            s.setEnum = [](void* v, std::int64_t x) { *static_cast<E*>(v) = static_cast<E>(x); };
            using Underlying = std::underlying_type_t<E>;
            s.enumMin = static_cast<std::int64_t>(std::numeric_limits<Underlying>::min());
            s.enumMax = std::numeric_limits<Underlying>::max() > std::numeric_limits<std::int64_t>::max()
                            ? std::numeric_limits<std::int64_t>::max()
                            : static_cast<std::int64_t>(std::numeric_limits<Underlying>::max());
            return s;
        }();
        return shape;
    }
};

/// A plain pointer to an object (class or interface) that the holder does not own.
template <class T>
struct ShapeTraits<T*, std::enable_if_t<std::is_polymorphic_v<T>>> {
    static const ValueShape& Get() {
        static const ValueShape shape = [] {
            ValueShape s{ValueKind::Reference, &TypeOf<T>()};
            s.getReference = [](const void* v) -> Object* {
                T* p = *static_cast<T* const*>(v);
                return p ? TypeOf<T>().ToObject(p) : nullptr;
            };
            s.setReference = [](void* v, Object* target) {
                T* typed = static_cast<T*>(TypeOf<T>().CastRaw(target));
                if (target && !typed)
                    return false;
                *static_cast<T**>(v) = typed;
                return true;
            };
            return s;
        }();
        return shape;
    }
};

template <class T, class A>
struct ShapeTraits<std::vector<T, A>> {
    static const ValueShape& Get() {
        static const ValueShape shape = [] {
            using V = std::vector<T, A>;
            ValueShape s{ValueKind::List, &TypeOf<V>(), &ShapeOf<T>()};
            s.size = [](const void* l) { return static_cast<const V*>(l)->size(); };
            s.resize = [](void* l, std::size_t n) { static_cast<V*>(l)->resize(n); };
            s.at = [](void* l, std::size_t i) -> void* { return &(*static_cast<V*>(l))[i]; };
            return s;
        }();
        return shape;
    }
};

} // namespace Reflect
