// Handing newly built objects to their owner.
#include "di/dependencies/produced_object.h"

#include "platform/engine/core/object.h"

namespace Corvane::DIFramework::Dependencies {

// Sorts a new object by who will own it; null gives an empty result.
ProducedObject ProducedObject::FromNew(std::unique_ptr<Reflect::Object> built) {
    if (!built)
        return {};
    if (auto* engineObject = dynamic_cast<Engine::Object*>(built.get())) {
        // Ownership is given up here so that the pointer made on the next line is the sole owner.
        built.release();
        return Borrowed(Engine::Object::Adopt(std::unique_ptr<Engine::Object>(engineObject)));
    }
    Reflect::Object* raw = built.get();
    return ProducedObject{raw, std::move(built)};
}

} // namespace Corvane::DIFramework::Dependencies
