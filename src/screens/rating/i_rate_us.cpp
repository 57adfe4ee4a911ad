// The rate-us window's interface type.
#include "screens/rating/i_rate_us.h"

#include "platform/reflect/registration.h"

namespace Core::UI {
namespace {

[[maybe_unused]] const Reflect::Registrar registration = Reflect::Class<IRateUs>("Core::UI::IRateUs");

} // namespace
} // namespace Core::UI
