// The root of every class that reflection, injection and events handle.
#pragma once

#include <string>
#include <typeinfo>

namespace Reflect {

class Type;

class Object {
public:
    virtual ~Object() = default;

    /// The most derived registered type of this object.
    const Type& GetType() const {
        const std::type_info& info = typeid(*this);
        return &info == _typeInfo ? *_type : SettleType(info);
    }
    virtual std::string ToString() const;

protected:
    Object() = default;
    // A copy is its own object: it finds its own type.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    const Type& SettleType(const std::type_info& info) const;

    // The type last answered, and the C++ type it answered for: while a base class's constructor or destructor
    // runs the object's C++ type is that base, so the pair is checked against `typeid` before it is trusted.
    mutable const std::type_info* _typeInfo = nullptr;
    mutable const Type* _type = nullptr;
};

/// A value carried where an object is expected (a value-type argument in an argument array).
template <class T>
class Boxed final : public Object {
public:
    explicit Boxed(T v) : value(std::move(v)) {}
    T value;
};

} // namespace Reflect
