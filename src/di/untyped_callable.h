// A typed C++ callable turned into one that takes an argument array, keeping its parameter and return types.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/dependencies/produced_object.h"
#include "platform/reflect/invoke.h"

namespace Corvane::DIFramework {

namespace Detail {

// Wraps a typed `std::function` so that it can be called with an argument array, while its
// parameter and return types stay readable. The constructor picks a `ResultTraits` specialization
// by return type; that supplies the reported type at construction and turns the result into a
// `ProducedObject` at each call. Values and `unique_ptr` results are handed over as new objects,
// raw pointers as borrowed ones. The shared body is not changed once it is stored.
template <class R>
struct ResultTraits {
    static constexpr bool IsVoid = false;
    static const Reflect::Type* Type() { return &Reflect::TypeOf<std::remove_cvref_t<R>>(); }
    static Dependencies::ProducedObject Produce(R&& result) {
        using D = std::remove_cvref_t<R>;
        // Other result types still compile and can be described; they throw only on invocation,
        // after the callable has already run.
        if constexpr (std::is_base_of_v<Reflect::Object, D> && std::is_move_constructible_v<D>)
            return Dependencies::ProducedObject::FromNew(std::make_unique<D>(std::move(result)));
        else
            throw Reflect::InvocationError("the callable's result is not an object");
    }
};

// There is no `Produce` here: the void branch of the invoker returns an empty result without
// asking for one.
template <>
struct ResultTraits<void> {
    static constexpr bool IsVoid = true;
    static const Reflect::Type* Type() { return nullptr; }
};

template <class U>
struct ResultTraits<U*> {
    static constexpr bool IsVoid = false;
    static const Reflect::Type* Type() { return &Reflect::TypeOf<std::remove_cv_t<U>>(); }
    static Dependencies::ProducedObject Produce(U* result) {
        // `dynamic_cast` needs a polymorphic source, hence the compile-time branch. A null result,
        // or one that is no `Reflect::Object`, is passed on as a borrowed null.
        if constexpr (std::is_polymorphic_v<U>)
            return Dependencies::ProducedObject::Borrowed(result ? dynamic_cast<Reflect::Object*>(result) : nullptr);
        else
            throw Reflect::InvocationError("the callable's result is not an object");
    }
};

template <class U, class Deleter>
struct ResultTraits<std::unique_ptr<U, Deleter>> {
    static constexpr bool IsVoid = false;
    static const Reflect::Type* Type() { return &Reflect::TypeOf<std::remove_cv_t<U>>(); }
    static Dependencies::ProducedObject Produce(std::unique_ptr<U, Deleter>&& result) {
        static_assert(std::is_polymorphic_v<U>, "a factory builds objects");
        U* raw = result.release();
        Reflect::Object* obj = raw ? dynamic_cast<Reflect::Object*>(raw) : nullptr;
        // The pointer was released above, so it goes back into `result` before the throw;
        // otherwise the object would leak. A null result skips this and reaches `FromNew` as an
        // empty pointer.
        if (raw && !obj) {
            result.reset(raw);
            throw Reflect::InvocationError("the callable's result is not a reflected object");
        }
        return Dependencies::ProducedObject::FromNew(std::unique_ptr<Reflect::Object>(obj));
    }
};

} // namespace Detail

/// Copies share the stored callable; two callables are equal when they share it.
class UntypedCallable {
public:
    UntypedCallable() = default;
    UntypedCallable(std::nullptr_t) {}
    /// An empty function gives a null callable. A `unique_ptr` result is a new object; a pointer result is
    /// borrowed (an engine object, or one owned elsewhere).
    template <class R, class... Args>
    UntypedCallable(std::function<R(Args...)> f) {
        if (!f)
            return;
        auto body = std::make_shared<Body>();
        body->parameters = Reflect::DescribeParameters<Args...>();
        body->returnsVoid = Detail::ResultTraits<R>::IsVoid;
        body->returnType = Detail::ResultTraits<R>::Type();
        body->invoke = [f = std::move(f)](Reflect::Arguments args) -> Dependencies::ProducedObject {
            Reflect::Detail::CheckCount(args, sizeof...(Args));
            return [&]<std::size_t... I>(std::index_sequence<I...>)->Dependencies::ProducedObject {
                if constexpr (std::is_void_v<R>) {
                    f(Reflect::Detail::Argument<Args>::Get(args[I])...);
                    return {};
                } else {
                    return Detail::ResultTraits<R>::Produce(f(Reflect::Detail::Argument<Args>::Get(args[I])...));
                }
            }
            (std::index_sequence_for<Args...>{});
        };
        _body = std::move(body);
    }

    explicit operator bool() const { return _body != nullptr; }
    /// Empty for a null callable.
    const std::vector<Reflect::Parameter>& Parameters() const { return _body ? _body->parameters : NoParameters(); }
    // False for a null callable too, so test the callable itself to tell the two null `ReturnType`
    // cases apart.
    bool ReturnsVoid() const { return _body && _body->returnsVoid; }
    /// Null when the callable returns nothing.
    const Reflect::Type* ReturnType() const { return _body ? _body->returnType : nullptr; }
    // Requires a non-null callable: unlike the accessors above, it reads `_body` without a test.
    Dependencies::ProducedObject Invoke(Reflect::Arguments args) const { return _body->invoke(args); }

    // Wrapping the same function twice gives two bodies and so unequal callables; two null
    // callables are equal.
    bool operator==(const UntypedCallable& other) const { return _body == other._body; }
    std::size_t Hash() const { return std::hash<const void*>{}(_body.get()); }

private:
    struct Body {
        std::function<Dependencies::ProducedObject(Reflect::Arguments)> invoke;
        std::vector<Reflect::Parameter> parameters;
        const Reflect::Type* returnType = nullptr;
        bool returnsVoid = false;
    };

    static const std::vector<Reflect::Parameter>& NoParameters() {
        static const std::vector<Reflect::Parameter> none;
        return none;
    }

    std::shared_ptr<const Body> _body;
};

} // namespace Corvane::DIFramework
