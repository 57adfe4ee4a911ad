// A callable stored in a fixed buffer inside its owner: no heap allocation, ever.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Tween {

template <class Signature, std::size_t Capacity>
class InlineFunction;

/// Holds any callable of at most `Capacity` bytes (a lambda capturing a few pointers and values). A larger
/// callable is a compile error, never a hidden allocation. Neither copyable nor movable: it lives in a pooled
/// slot whose address never changes, and is refilled with Assign when the slot is reused.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    template <class F>
    void Assign(F f) {
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "callable too large for a tween slot: capture less (a pointer or two)");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "over-aligned callable");
        static_assert(std::is_invocable_r_v<R, Fn&, Args...>, "callable has the wrong signature");
        Reset();
        ::new (static_cast<void*>(_storage)) Fn(std::move(f));
        _invoke = [](void* p, Args... args) -> R { return (*static_cast<Fn*>(p))(std::forward<Args>(args)...); };
        if constexpr (!std::is_trivially_destructible_v<Fn>)
            _destroy = [](void* p) { static_cast<Fn*>(p)->~Fn(); };
    }
    void Reset() {
        if (_destroy)
            _destroy(_storage);
        _invoke = nullptr;
        _destroy = nullptr;
    }

    R operator()(Args... args) { return _invoke(_storage, std::forward<Args>(args)...); }
    explicit operator bool() const { return _invoke != nullptr; }

private:
    // The pointers come first: a call reads the invoker and the start of the storage, which for the usual
    // capture of a pointer or two share one cache line.
    R (*_invoke)(void*, Args...) = nullptr;
    void (*_destroy)(void*) = nullptr;
    alignas(std::max_align_t) unsigned char _storage[Capacity];
};

} // namespace Tween
