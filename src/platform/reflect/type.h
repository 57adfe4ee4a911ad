// Run-time descriptions of types: names, bases, flags, constructors, methods, fields and properties.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflect/attribute.h"
#include "platform/reflect/object.h"

namespace Reflect {

class Object;
class Type;
struct ValueShape;

/// How a parameter is passed: `T*` and plain values are by value, `T&` by reference, `const T&` is `in`,
/// `Reflect::Out<T>` is `out`.
enum class PassingMode { Value, Reference, In, Out };

struct Parameter {
    const Type* type = nullptr;
    PassingMode mode = PassingMode::Value;
};

/// Arguments of an invocation: objects for reference-type parameters, `Boxed<T>` for value types
/// (null gives a value-initialised value).
using Arguments = std::span<Object* const>;

struct Constructor {
    std::vector<Parameter> parameters;
    std::function<std::unique_ptr<Object>(Arguments)> invoke;
};

struct Method {
    std::string name;
    const Type* declaringType = nullptr;
    /// Null for methods that return nothing.
    const Type* returnType = nullptr;
    std::vector<Parameter> parameters;
    /// Returns the result when it is an object, null otherwise.
    std::function<Object*(Object* target, Arguments)> invoke;
};

using Attributes = std::vector<std::shared_ptr<const Attribute>>;

/// The first attribute of type A in a list, or null.
template <class A>
const A* FindAttribute(const Attributes& attributes) {
    for (const auto& a : attributes)
        if (auto* found = dynamic_cast<const A*>(a.get()))
            return found;
    return nullptr;
}

struct Field {
    std::string name;
    const Type* declaringType = nullptr;
    const ValueShape* shape = nullptr;
    /// Address of the field inside an instance of the declaring type (as cast by `Type::CastRaw`).
    std::function<void*(void* owner)> address;
    Attributes attributes;

    template <class A>
    const A* GetAttribute() const {
        return FindAttribute<A>(attributes);
    }
};

/// A value reached through a getter and, unless read-only, a setter. Property values are objects (a pointer to
/// a class or an interface); `owner` is an instance of the declaring type as cast by `Type::CastRaw`.
struct Property {
    std::string name;
    const Type* declaringType = nullptr;
    const Type* type = nullptr;
    std::function<Object*(void* owner)> get;
    /// Empty for a read-only property. Returns false (leaving the value) when `value` is not of the property's type.
    std::function<bool(void* owner, Object* value)> set;
    Attributes attributes;

    bool CanWrite() const { return static_cast<bool>(set); }
    template <class A>
    const A* GetAttribute() const {
        return FindAttribute<A>(attributes);
    }
};

struct EnumValue {
    std::string name;
    std::int64_t value = 0;
};

class Type {
public:
    const std::string& FullName() const { return _fullName; }
    /// The name after the last `::`.
    std::string_view Name() const;
    std::span<const Type* const> Bases() const { return _bases; }

    bool IsAbstract() const { return _abstract; }
    bool IsInterface() const { return _interface; }
    bool IsValueType() const { return _valueType; }
    bool IsEnum() const { return _enum; }
    /// An enum whose values are bits that may be combined.
    bool IsFlags() const { return _flags; }
    bool IsEngineObject() const;
    bool IsComponent() const;
    bool IsScriptComponent() const;
    /// True once a registration block has described this type.
    bool IsRegistered() const { return _registered; }

    /// True when a value of `other` can be used where this type is expected (same type or a base of it).
    bool IsAssignableFrom(const Type& other) const;
    bool IsSubclassOf(const Type& other) const { return this != &other && other.IsAssignableFrom(*this); }

    /// Casts an object to this type (cross-casts to interfaces included); null when it is not one.
    void* CastRaw(Object* obj) const;
    bool IsInstance(const Object* obj) const { return CastRaw(const_cast<Object*>(obj)) != nullptr; }
    /// The inverse of `CastRaw`: the object behind a pointer to this type.
    Object* ToObject(void* p) const { return p && _toObject ? _toObject(p) : nullptr; }

    /// Inherited execution order when none is declared.
    int ExecutionOrder() const;
    /// The type (this one or a base) registered as one per object, or null: an object holds at most one
    /// component that is an instance of it.
    const Type* OnePerObjectType() const;

    std::span<const Constructor> Constructors() const { return _constructors; }
    /// Own methods in registration order; `Methods(name)` walks bases after own ones.
    std::span<const Method> OwnMethods() const { return _methods; }
    void Methods(std::string_view name, std::vector<const Method*>& out) const;
    const Method* FindMethod(std::string_view name) const;

    std::span<const Field> OwnFields() const { return _fields; }
    /// Fields of the bases first (outermost base first), then own ones.
    void AllFields(std::vector<const Field*>& out) const;
    const Field* FindField(std::string_view name) const;

    std::span<const Property> OwnProperties() const { return _properties; }
    /// Properties of the bases first (outermost base first), then own ones.
    void AllProperties(std::vector<const Property*>& out) const;
    const Property* FindProperty(std::string_view name) const;

    std::span<const EnumValue> EnumValues() const { return _enumValues; }
    const EnumValue* FindEnumValue(std::string_view name) const;

    /// A new default-constructed instance, or null when the type is abstract or not default-constructible.
    std::unique_ptr<Object> CreateDefault() const { return _create ? _create() : nullptr; }

    /// Every registered type (stable addresses for the run).
    static std::span<Type* const> All();
    static const Type* FindByName(std::string_view fullOrShortName);
    static const Type* Find(std::type_index id);
    /// Dense, unique for the run: the position in `All()`.
    std::uint32_t Index() const { return _index; }

private:
    template <class T>
    friend class TypeBuilder;
    friend class Registry;

    /// Where a cast of an object whose most derived type has index i finds this type: `_castOffsets[i]` bytes
    /// from the object's `Reflect::Object` part, or one of the two marks below. Filled on the first cast of each
    /// source type (a `dynamic_cast`); the offset is fixed for a most derived type, so later casts need no
    /// look-up by name.
    static constexpr std::int32_t UnknownCast = INT32_MIN;
    static constexpr std::int32_t NoCast = INT32_MIN + 1;
    void* CastSlow(Object* obj, std::uint32_t source) const;

    std::string _fullName;
    std::type_index _id = typeid(void);
    std::uint32_t _index = 0;
    mutable std::vector<std::int32_t> _castOffsets;
    std::vector<const Type*> _bases;
    bool _abstract = false;
    bool _interface = false;
    bool _valueType = false;
    bool _enum = false;
    bool _flags = false;
    bool _registered = false;
    /// True once the C++ type's traits (casts, flags, default construction) have been filled in.
    bool _filled = false;
    bool _engineObjectRoot = false;
    bool _componentRoot = false;
    bool _scriptComponentRoot = false;
    bool _hasExecutionOrder = false;
    bool _onePerObject = false;
    int _executionOrder = 0;
    void* (*_cast)(Object*) = nullptr;
    Object* (*_toObject)(void*) = nullptr;
    std::unique_ptr<Object> (*_create)() = nullptr;
    std::vector<Constructor> _constructors;
    std::vector<Method> _methods;
    std::vector<Field> _fields;
    std::vector<Property> _properties;
    std::vector<EnumValue> _enumValues;
};

inline void* Type::CastRaw(Object* obj) const {
    if (!obj)
        return nullptr;
    const std::uint32_t source = obj->GetType()._index;
    if (source < _castOffsets.size()) {
        const std::int32_t offset = _castOffsets[source];
        if (offset > NoCast)
            return reinterpret_cast<char*>(obj) + offset;
        if (offset == NoCast)
            return nullptr;
    }
    return CastSlow(obj, source);
}

} // namespace Reflect
