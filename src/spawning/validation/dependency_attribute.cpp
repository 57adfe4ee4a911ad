// Marks a field or property that dependency resolution fills.
#include "spawning/validation/dependency_attribute.h"

namespace Corvane::Validation {

namespace {
// Makes the search places known to reflection by name, along with the attribute that carries one
// of them. The enum cannot hold a static registrar as a class does, so a file-local variable that
// nothing reads takes that role. A new place needs a line here and a case in
// `ValidationExtensions::Resolve`, which throws for values it does not handle.
[[maybe_unused]] const Reflect::Registrar sourceRegistration = Reflect::Class<Source>("Corvane::Validation::Source")
                                                                   .Value("Local", Source::Local)
                                                                   .Value("FromParents", Source::FromParents)
                                                                   .Value("FromChildren", Source::FromChildren)
                                                                   .Value("Global", Source::Global)
                                                                   .Value("Anchor", Source::Anchor);
} // namespace

const Reflect::Registrar DependencyAttribute::_registration =
    Reflect::Class<DependencyAttribute>("Corvane::Validation::DependencyAttribute").Base<Reflect::Attribute>();

} // namespace Corvane::Validation
