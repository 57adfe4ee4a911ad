// Multicast callbacks with the semantics of C# events and comparable delegates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/object.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callable with an identity: a member function bound to an object compares equal to the same binding;
/// a lambda delegate compares equal to its copies only.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                std::is_invocable_r_v<R, F&, Args...>>>
    Delegate(F f) : _fn(std::move(f)), _id(NextId()) {}

    /// Bound to `obj`; when `obj` is an engine object that is destroyed the delegate reads as dead.
    template <class T>
    static Delegate Bind(T* obj, R (T::*method)(Args...)) {
        Delegate d;
        d._fn = [obj, method](Args... args) -> R { return (obj->*method)(std::forward<Args>(args)...); };
        d._target = obj;
        static_assert(sizeof(method) <= sizeof(d._method));
        std::memcpy(d._method, &method, sizeof(method));
        d._methodSize = sizeof(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            d._owner = Ref<Object>(static_cast<Object*>(obj));
            d._hasOwner = true;
        }
        return d;
    }
    /// A lambda whose calls stop once `owner` is destroyed.
    template <class F>
    static Delegate Owned(Object* owner, F f) {
        Delegate d(std::move(f));
        d._owner = Ref<Object>(owner);
        d._hasOwner = true;
        return d;
    }

    R operator()(Args... args) const { return _fn(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    /// False once the bound engine object has been destroyed.
    bool IsAlive() const { return !_hasOwner || static_cast<bool>(_owner); }
    /// The engine object it is bound to, while it lives; null for a free lambda.
    Object* Owner() const { return _hasOwner ? _owner.Get() : nullptr; }

    bool operator==(const Delegate& o) const {
        if (_target || o._target)
            return _target == o._target && _methodSize == o._methodSize &&
                   std::memcmp(_method, o._method, _methodSize) == 0;
        return _id != 0 && _id == o._id;
    }

private:
    static std::uint64_t NextId() {
        static std::uint64_t next = 1;
        return next++;
    }
    std::function<R(Args...)> _fn;
    std::uint64_t _id = 0;
    const void* _target = nullptr;
    alignas(std::max_align_t) unsigned char _method[2 * sizeof(void*)] = {};
    std::size_t _methodSize = 0;
    Ref<Object> _owner;
    bool _hasOwner = false;
};

/// Handlers run in subscription order. A raise works on the handlers present when it starts: one added
/// during it is not called by it, one removed during it still is. Removing takes out the last equal one.
/// Handlers whose engine object is destroyed are skipped. A handler that throws is reported (see `CallbackGuard`)
/// and the raise goes on with the next one.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Subscribe(Handler h) { _handlers.push_back(Entry{std::make_shared<const Handler>(std::move(h)), Never}); }
    template <class T>
    void Subscribe(T* obj, void (T::*method)(Args...)) {
        Subscribe(Handler::Bind(obj, method));
    }
    void Unsubscribe(const Handler& h) {
        for (std::size_t i = _handlers.size(); i-- > 0;) {
            Entry& e = _handlers[i];
            if (e.removedAt == Never && *e.handler == h) {
                if (_raising == 0)
                    _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                else
                    e.removedAt = _serial;
                return;
            }
        }
    }
    template <class T>
    void Unsubscribe(T* obj, void (T::*method)(Args...)) {
        Unsubscribe(Handler::Bind(obj, method));
    }
    Event& operator+=(Handler h) {
        Subscribe(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Unsubscribe(h);
        return *this;
    }

    void Invoke(Args... args) {
        const std::uint64_t mySerial = ++_serial;
        const std::size_t count = _handlers.size();
        ++_raising;
        struct Done {
            Event* e;
            ~Done() {
                if (--e->_raising == 0)
                    e->Compact();
            }
        } done{this};
        for (std::size_t i = 0; i < count; ++i) {
            if (_handlers[i].removedAt < mySerial || !_handlers[i].handler->IsAlive())
                continue;
            // Hold the handler: it may subscribe more (reallocating the list) or unsubscribe itself.
            std::shared_ptr<const Handler> h = _handlers[i].handler;
            CallbackGuard::Run(h->Owner(), "an event handler", [&] { (*h)(args...); });
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    /// Live handlers.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : _handlers)
            n += e.removedAt == Never ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        if (_raising == 0)
            _handlers.clear();
        else
            for (Entry& e : _handlers)
                e.removedAt = std::min(e.removedAt, _serial);
    }

private:
    static constexpr std::uint64_t Never = ~std::uint64_t(0);
    struct Entry {
        std::shared_ptr<const Handler> handler;
        /// Raise serial current when removed; raises that started after it skip the handler.
        std::uint64_t removedAt;
    };
    void Compact() {
        std::erase_if(_handlers, [](const Entry& e) { return e.removedAt != Never; });
    }

    std::vector<Entry> _handlers;
    std::uint64_t _serial = 0;
    int _raising = 0;
};

} // namespace Engine
