// The registration block each reflected class writes once, in its own source file:
//
//     const Reflect::Registrar Foo::_registration = Reflect::Class<Foo>()
//         .Base<Engine::Behaviour>()
//         .ExecutionOrder(-1000)
//         .Method("Construct", &Foo::Construct)
//         .Field("_speed", &Foo::_speed)
//         .Field("_target", &Foo::_target, SomeAttribute(...))
//         .Property("Anchor", &Foo::GetAnchor, &Foo::SetAnchor);
//
// Being a static member, the block may name private members.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/reflect/invoke.h"
#include "platform/reflect/type_of.h"
#include "platform/reflect/value_shape.h"

namespace Reflect {

/// The result of a registration block; holding it as a static member keeps the block in the program.
struct Registrar {
    const Type* type = nullptr;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string fullName = {}) : _type(Registry::Describe<T>()) {
        Registry::MarkRegistered(_type, std::move(fullName));
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "not a base of the registered class");
        _type._bases.push_back(&Registry::Describe<B>());
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        _type._hasExecutionOrder = true;
        _type._executionOrder = order;
        return *this;
    }

    /// A component type of which an object holds at most one (subclasses included): adding another is refused.
    TypeBuilder& OnePerObject() { return (_type._onePerObject = true, *this); }

    /// Marks the roots of the engine's object families; the flags are inherited by subclasses.
    TypeBuilder& EngineObjectRoot() { return (_type._engineObjectRoot = true, *this); }
    TypeBuilder& ComponentRoot() { return (_type._componentRoot = true, *this); }
    TypeBuilder& ScriptComponentRoot() { return (_type._scriptComponentRoot = true, *this); }

    /// A public constructor with the given parameter types.
    template <class... Args>
    TypeBuilder& Constructor() {
        static_assert(std::is_constructible_v<T, Args...>, "no such constructor");
        Reflect::Constructor c;
        c.parameters = DescribeParameters<Args...>();
        c.invoke = [](Arguments args) -> std::unique_ptr<Object> {
            std::unique_ptr<Object> result;
            auto make = [&](Args... a) { result = std::make_unique<T>(std::forward<Args>(a)...); };
            InvokeWith<void, Args...>(make, args);
            return result;
        };
        _type._constructors.push_back(std::move(c));
        return *this;
    }

    template <class C, class R, class... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>, "method of another class");
        Reflect::Method m = DescribeMethod<C, R, Args...>(std::move(name), method);
        m.declaringType = &_type;
        _type._methods.push_back(std::move(m));
        return *this;
    }

    /// Attributes follow the member, each an instance of a class derived from `Reflect::Attribute`.
    template <class C, class V, class... A>
    TypeBuilder& Field(std::string name, V C::*member, A... attributes) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        Reflect::Field f;
        f.name = std::move(name);
        f.declaringType = &_type;
        f.shape = &ShapeOf<V>();
        f.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        f.attributes = MakeAttributes(std::move(attributes)...);
        _type._fields.push_back(std::move(f));
        return *this;
    }

    /// An object-valued property; pass `nullptr` as the setter for a read-only one.
    template <class C, class V, class S, class... A>
    TypeBuilder& Property(std::string name, V* (C::*getter)() const, S setter, A... attributes) {
        static_assert(std::is_base_of_v<C, T>, "property of another class");
        static_assert(std::is_polymorphic_v<V>, "property values are objects");
        Reflect::Property p;
        p.name = std::move(name);
        p.declaringType = &_type;
        p.type = &TypeOf<V>();
        p.get = [getter](void* owner) -> Object* {
            V* value = (static_cast<T*>(owner)->*getter)();
            return value ? TypeOf<V>().ToObject(value) : nullptr;
        };
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            static_assert(std::is_same_v<S, void (C::*)(V*)>, "the setter takes the getter's type");
            p.set = [setter](void* owner, Object* value) {
                V* typed = static_cast<V*>(TypeOf<V>().CastRaw(value));
                if (value && !typed)
                    return false;
                (static_cast<T*>(owner)->*setter)(typed);
                return true;
            };
        }
        p.attributes = MakeAttributes(std::move(attributes)...);
        _type._properties.push_back(std::move(p));
        return *this;
    }

    TypeBuilder& Value(std::string name, T value) requires std::is_enum_v<T> {
        _type._enumValues.push_back(EnumValue{std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    /// Marks an enum as bit flags: data files may combine its values.
    TypeBuilder& Flags() requires std::is_enum_v<T> {
        _type._flags = true;
        return *this;
    }

    operator Registrar() const { return Registrar{&_type}; }

private:
    template <class... A>
    static Attributes MakeAttributes(A... attributes) {
        static_assert((std::is_base_of_v<Attribute, A> && ...), "attributes derive from Reflect::Attribute");
        return Attributes{std::make_shared<const A>(std::move(attributes))...};
    }

    Type& _type;
};

/// Starts the registration of a class (or an interface, a record or an enum).
template <class T>
TypeBuilder<T> Class(std::string fullName = {}) {
    return TypeBuilder<T>(std::move(fullName));
}

} // namespace Reflect
