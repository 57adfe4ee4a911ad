// Typed factory callables: a result built from up to five injected arguments.
#pragma once

#include <functional>

namespace Corvane::DIFramework {

/// `TR` is `std::unique_ptr<Foo>` for a new plain object (the container keeps it) or `Foo*` for an object
/// owned elsewhere; parameters are pointers to classes or interfaces.
template <class TR, class... T>
requires(sizeof...(T) <= 5) using FactoryMethod = std::function<TR(T...)>;

} // namespace Corvane::DIFramework
