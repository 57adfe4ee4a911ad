// What producing a registration yields: the object and, for a plain object built on the way, its ownership.
#pragma once

#include <memory>

#include "platform/reflect/object.h"

namespace Corvane::DIFramework::Dependencies {

struct ProducedObject {
    Reflect::Object* object = nullptr;
    /// Set when the producer built a plain object: whoever keeps `object` keeps this alive as long.
    /// Engine objects are never here; the engine owns them.
    std::unique_ptr<Reflect::Object> owned;

    /// Takes a newly built object: engine objects are handed to the engine, plain ones are kept in `owned`.
    static ProducedObject FromNew(std::unique_ptr<Reflect::Object> built);
    static ProducedObject Borrowed(Reflect::Object* obj) { return ProducedObject{obj, nullptr}; }
};

} // namespace Corvane::DIFramework::Dependencies
