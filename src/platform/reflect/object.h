// The root of every class that reflection, injection and events handle.
#pragma once

#include <string>

namespace Reflect {

class Type;

class Object {
public:
    virtual ~Object() = default;

    /// The most derived registered type of this object.
    const Type& GetType() const;
    virtual std::string ToString() const;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

/// A value carried where an object is expected (a value-type argument in an argument array).
template <class T>
class Boxed final : public Object {
public:
    explicit Boxed(T v) : value(std::move(v)) {}
    T value;
};

} // namespace Reflect
