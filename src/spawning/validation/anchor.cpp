// Marks its object as the root of a subtree that anchor look-ups search.
#include "spawning/validation/anchor.h"

namespace Corvane::Validation {

const Reflect::Registrar IAnchor::_registration = Reflect::Class<IAnchor>("Corvane::Validation::IAnchor");
const Reflect::Registrar Anchor::_registration =
    Reflect::Class<Anchor>("Corvane::Validation::Anchor").Base<Engine::Behaviour>().Base<IAnchor>();

} // namespace Corvane::Validation
