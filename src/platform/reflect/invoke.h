// Parameter descriptions and argument conversion for invoking C++ callables with argument arrays.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reflect/object.h"
#include "platform/reflect/type.h"
#include "platform/reflect/type_of.h"

namespace Reflect {

/// Marks an `out` parameter (the callee writes through it).
template <class T>
struct Out {
    // Null when the argument array holds null in this position.
    T* target = nullptr;
};

/// Raised when an argument array does not fit the parameters of the callable invoked with it.
class InvocationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Pointers, references and const are stripped from P, so `const Foo&`, `Foo&` and `Foo*` all
// describe Foo and differ only in mode: In, Reference and Value.
template <class P>
struct ParameterTraits {
    using Bare = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
    static Parameter Describe() {
        PassingMode mode = PassingMode::Value;
        if constexpr (std::is_lvalue_reference_v<P>)
            mode = std::is_const_v<std::remove_reference_t<P>> ? PassingMode::In : PassingMode::Reference;
        else if constexpr (std::is_rvalue_reference_v<P>)
            mode = PassingMode::Reference;
        return Parameter{&TypeOf<Bare>(), mode};
    }
};

template <class T>
struct ParameterTraits<Out<T>> {
    static Parameter Describe() { return Parameter{&TypeOf<std::remove_cvref_t<T>>(), PassingMode::Out}; }
};

template <class... Args>
std::vector<Parameter> DescribeParameters() {
    return std::vector<Parameter>{ParameterTraits<Args>::Describe()...};
}

namespace Detail {

// Null passes through as null. A polymorphic U is cast from the object itself, while another type
// must arrive in a Boxed of exactly that type: a Boxed<int> for a float parameter throws instead
// of converting.
template <class U>
U* CastArgument(Object* o) {
    if (!o)
        return nullptr;
    U* u = nullptr;
    if constexpr (std::is_polymorphic_v<U>)
        u = Cast<U>(o);
    else if (auto* boxed = Cast<Boxed<U>>(o))
        u = &boxed->value;
    if (!u)
        throw InvocationError("argument " + o->ToString() + " is not a " + TypeOf<U>().FullName());
    return u;
}

template <class P>
struct Argument {
    using D = std::remove_cvref_t<P>;
    // The decltype(auto) return keeps references intact, so a callee that writes through a
    // reference parameter changes the caller's object. A value parameter gets a copy.
    static decltype(auto) Get(Object* o) {
        if constexpr (std::is_pointer_v<D>) {
            return CastArgument<std::remove_cv_t<std::remove_pointer_t<D>>>(o);
        } else if constexpr (std::is_reference_v<P>) {
            D* d = CastArgument<D>(o);
            if (!d)
                throw InvocationError("a null argument for a reference parameter of type " + TypeOf<D>().FullName());
            // For an rvalue reference parameter this cast lets the callee move from the passed
            // object.
            return static_cast<P>(*d);
        } else {
            D* d = CastArgument<D>(o);
            // Null stands for a value-initialised argument, such as 0 for an int.
            return d ? D(*d) : D{};
        }
    }
};

template <class T>
struct Argument<Out<T>> {
    static Out<T> Get(Object* o) { return Out<T>{CastArgument<T>(o)}; }
};

inline void CheckCount(Arguments args, std::size_t expected) {
    if (args.size() != expected)
        throw InvocationError("expected " + std::to_string(expected) + " arguments, got " +
                              std::to_string(args.size()));
}

// Only a pointer to something that is an Object comes back. Other results, such as an int or a
// reference, are dropped and give null, just as a null pointer does.
template <class R>
Object* ResultObject(R&& r) {
    using D = std::remove_cvref_t<R>;
    using Pointee = std::remove_cv_t<std::remove_pointer_t<D>>;
    if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, Pointee>)
        return const_cast<Object*>(static_cast<const Object*>(r));
    else if constexpr (std::is_pointer_v<D> && std::is_polymorphic_v<Pointee>)
        return r ? dynamic_cast<Object*>(r) : nullptr;
    else
        return nullptr;
}

// Null means void; otherwise the type is named without its pointer, reference or const.
template <class R>
const Type* ReturnType() {
    if constexpr (std::is_void_v<R>)
        return nullptr;
    else
        return &TypeOf<std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>>();
}

} // namespace Detail

/// Calls `f` with the converted arguments; returns the result as an object when it is one.
template <class R, class... Args, class F>
Object* InvokeWith(F& f, Arguments args) {
    // Must come first, because the expansion below indexes args by parameter position.
    Detail::CheckCount(args, sizeof...(Args));
    // Pairs each parameter type with its position: for <int, Foo*>, args[0] is read as int and
    // args[1] as Foo*. C++ leaves the order of these conversions open, so with two bad arguments
    // either error may be the one raised.
    return [&]<std::size_t... I>(std::index_sequence<I...>)->Object* {
        if constexpr (std::is_void_v<R>) {
            f(Detail::Argument<Args>::Get(args[I])...);
            return nullptr;
        } else {
            return Detail::ResultObject(f(Detail::Argument<Args>::Get(args[I])...));
        }
    }
    (std::index_sequence_for<Args...>{});
}

/// A method description from a member-function pointer.
template <class T, class R, class... Args>
Method DescribeMethod(std::string name, R (T::*method)(Args...)) {
    Method m;
    m.name = std::move(name);
    // TypeBuilder::Method replaces this with the registered type, which differs when the member
    // pointer belongs to a base.
    m.declaringType = &TypeOf<T>();
    m.returnType = Detail::ReturnType<R>();
    m.parameters = DescribeParameters<Args...>();
    // Only the member pointer is captured; the target is cast on each call, before the arguments
    // are checked.
    m.invoke = [method](Object* target, Arguments args) -> Object* {
        T* self = Cast<T>(target);
        if (!self)
            throw InvocationError("target is not a " + TypeOf<T>().FullName());
        // Wraps the member call as a plain callable for InvokeWith; forwarding keeps reference
        // parameters as references.
        auto call = [&](Args... a) -> R { return (self->*method)(std::forward<Args>(a)...); };
        return InvokeWith<R, Args...>(call, args);
    };
    return m;
}

} // namespace Reflect
