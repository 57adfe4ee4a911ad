// Marks a field or property that `ValidationExtensions::ResolveDependencies` fills, and where to search for it.
#pragma once

#include "platform/reflect/attribute.h"
#include "platform/reflect/registration.h"

namespace Corvane::Validation {

enum class Source {
    Local = 0,        ///< the context's own object
    FromParents = 1,  ///< the context's object and its parents
    FromChildren = 2, ///< the context's object and its children
    Global = 3,       ///< the whole scene; engine object types only
    Anchor = 4,       ///< the subtree of the nearest anchor at or above the context
};

class DependencyAttribute final : public Reflect::Attribute {
public:
    explicit DependencyAttribute(Source source) : _source(source) {}

    Source GetSource() const { return _source; }

private:
    static const Reflect::Registrar _registration;

    Source _source;
};

} // namespace Corvane::Validation
