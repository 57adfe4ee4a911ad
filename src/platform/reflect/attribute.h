// Attributes: descriptive objects a registration attaches to a field or a property.
#pragma once

#include "platform/reflect/object.h"

namespace Reflect {

/// The base of every attribute; an attribute is an immutable value shared by the description it sits on.
class Attribute : public Object {
protected:
    Attribute() = default;
};

} // namespace Reflect
