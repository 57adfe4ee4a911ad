// `TypeOf<T>()`: the one `Reflect::Type` of a C++ type, created on first request and filled in by the
// type's registration block.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/reflect/object.h"
#include "platform/reflect/type.h"

namespace Reflect {

/// Owns every `Type`. Types are created on first request so that registration blocks in different
/// files may name each other in any static-initialisation order.
class Registry {
public:
    static Type& GetOrCreate(const std::type_info& info, bool* created);
    /// Makes `type` one that `Type::FindByName` finds, under `fullName` when that is not empty.
    static void MarkRegistered(Type& type, std::string fullName);

    template <class T>
    static Type& Describe() {
        bool created = false;
        Type& type = GetOrCreate(typeid(T), &created);
        // A type first met through `Object::GetType()` exists before its C++ type is known here.
        if (!type._filled)
            Fill<T>(type);
        return type;
    }

private:
    template <class T>
    static void Fill(Type& type) {
        type._filled = true;
        type._abstract = std::is_abstract_v<T>;
        type._enum = std::is_enum_v<T>;
        type._valueType = !std::is_polymorphic_v<T>;
        type._interface = std::is_abstract_v<T> && std::is_polymorphic_v<T> && !std::is_base_of_v<Object, T>;
        if constexpr (std::is_polymorphic_v<T>) {
            type._cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            type._toObject = [](void* p) -> Object* { return dynamic_cast<Object*>(static_cast<T*>(p)); };
        }
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            type._create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
    }
};

template <class T>
const Type& TypeOf() {
    using U = std::remove_cv_t<T>;
    static const Type& type = Registry::Describe<U>();
    return type;
}

/// Casts an object to T (cross-casts to interfaces included); null when it is not one.
template <class T>
T* Cast(Object* obj) {
    return static_cast<T*>(TypeOf<T>().CastRaw(obj));
}
template <class T>
const T* Cast(const Object* obj) {
    return static_cast<const T*>(TypeOf<T>().CastRaw(const_cast<Object*>(obj)));
}

} // namespace Reflect
