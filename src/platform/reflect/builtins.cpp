// Names of the built-in value types as they appear in messages and data files.
#include <cstdint>
#include <string>

#include "platform/reflect/registration.h"

namespace Reflect {
namespace {

[[maybe_unused]] const Registrar registrations[] = {
    Class<bool>("bool"),
    Class<std::int32_t>("int"),
    Class<float>("float"),
    Class<double>("double"),
    Class<std::string>("string"),
    Class<Object>("Reflect::Object"),
    Class<Attribute>("Reflect::Attribute").Base<Object>(),
};

} // namespace
} // namespace Reflect
