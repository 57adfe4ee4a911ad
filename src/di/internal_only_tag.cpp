// Registration of the internal-only tag type.
#include "di/internal_only_tag.h"

namespace Corvane::DIFramework {

const Reflect::Registrar InternalOnlyTag::_registration =
    Reflect::Class<InternalOnlyTag>("Corvane::DIFramework::InternalOnlyTag").Base<Reflect::Object>();

} // namespace Corvane::DIFramework
