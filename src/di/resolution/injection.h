// Which parameters can be injected, and the pool of argument arrays every injection call borrows from.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/reflect/object.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Resolution {

class Injection {
public:
    using ArgumentsArray = std::vector<Reflect::Object*>;

    /// A reference type passed by value (not `out`, `in` or by reference).
    static bool IsInjectable(const Reflect::Parameter* parameter);
    static bool AreInjectable(const std::vector<Reflect::Parameter>* parameters);

    /// An array of `length` null elements, owned by the pool; give it back with `ReturnArgumentsArray`.
    static ArgumentsArray* RentArgumentsArray(std::size_t length);
    /// Clears the elements; an array already free is kept once.
    static void ReturnArgumentsArray(ArgumentsArray* array);
    static std::size_t FreeArgumentsArraysCount(std::size_t length);
};

/// Rents an argument array for the current scope.
class RentedArguments {
public:
    explicit RentedArguments(std::size_t length) : _array(Injection::RentArgumentsArray(length)) {}
    ~RentedArguments() { Injection::ReturnArgumentsArray(_array); }
    RentedArguments(const RentedArguments&) = delete;
    RentedArguments& operator=(const RentedArguments&) = delete;

    Injection::ArgumentsArray& operator*() const { return *_array; }

private:
    Injection::ArgumentsArray* _array;
};

} // namespace Corvane::DIFramework::Resolution
