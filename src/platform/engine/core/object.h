// The engine's base object (scene objects, components, assets) and generation-checked references to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/reflect/object.h"
#include "platform/reflect/registration.h"
#include "platform/reflect/value_shape.h"

namespace Engine {

class Object : public Reflect::Object {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Unique for the run; never reused.
    int GetInstanceID() const { return _instanceId; }
    /// True once `Destroy` was called; the object stays usable until the end of the frame.
    bool IsDestroying() const { return _destroying; }
    /// "name (Type)".
    std::string ToString() const override;

    /// Destroys at the end of the current frame (children and components go with a scene object).
    static void Destroy(Object* obj);
    /// Destroys after `delay` seconds of scaled time (at the end of that frame).
    static void Destroy(Object* obj, float delay);
    /// Destroys now: `OnDisable` and `OnDestroy` run before it returns, and pointers to `obj` dangle at once
    /// (a `Ref` reads null). Null does nothing.
    /// @warning A transform cannot be destroyed on its own: the call is refused with an error logged; destroy its
    /// object instead. The same holds for `Destroy`.
    static void DestroyImmediate(Object* obj);

    /// Slot and generation of the live object; used by `Ref`.
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }
    /// The live object in a slot, or null once it has been destroyed.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

    /// Takes ownership of a new object; engine objects are owned by the engine until destroyed.
    template <class T, class... Args>
    static T* New(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Adopt(std::move(owned));
        return raw;
    }
    static Object* Adopt(std::unique_ptr<Object> obj);

protected:
    Object();
    /// Called when the destruction of this object takes effect (scene objects and components tear down here).
    virtual void TearDown() {}

private:
    friend class ObjectStore;
    static const Reflect::Registrar _registration;

    std::string _name;
    int _instanceId;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    bool _destroying = false;
};

/// A stored reference to an engine object; reads as null once the object has really been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) { Reset(obj); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const {
        if (_generation == 0)
            return nullptr;
        Object* obj = Object::Resolve(_slot, _generation);
        return obj ? static_cast<T*>(Upcast(obj)) : nullptr;
    }
    void Reset(T* obj = nullptr) {
        if (obj) {
            const Object* base = ToBase(obj);
            _slot = base->Slot();
            _generation = base->Generation();
        } else {
            _slot = 0;
            _generation = 0;
        }
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return _slot == o._slot && _generation == o._generation; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    static const Object* ToBase(const T* obj) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(obj);
        else
            return dynamic_cast<const Object*>(obj);
    }
    static void* Upcast(Object* obj) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(obj);
        else
            return Reflect::Cast<T>(obj);
    }

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Null, or an engine object that has been destroyed.
inline bool IsNullOrEngineNull(const Reflect::Object* obj) {
    if (!obj)
        return true;
    auto* engineObject = Reflect::Cast<Object>(const_cast<Reflect::Object*>(obj));
    return engineObject && Object::Resolve(engineObject->Slot(), engineObject->Generation()) == nullptr;
}

} // namespace Engine

// Ref fields serialize as references; declared here so that every user of Ref sees the same shape.
namespace Reflect {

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
                T* typed = Cast<T>(target);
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
