// UI texts.
#include "platform/engine/ui/text.h"

namespace Engine {

// Makes UI texts and their alignment known to reflection, under the names that lookups use. Text
// adds its string, font size and alignment to what Graphic registers, and the enum block lets an
// alignment be found by name. Both blocks run during static initialisation.
const Reflect::Registrar Text::_registration = Reflect::Class<Text>("Engine::Text")
                                                   .Base<Graphic>()
                                                   .Field("_text", &Text::_text)
                                                   .Field("_fontSize", &Text::_fontSize)
                                                   .Field("_alignment", &Text::_alignment);

namespace {
// Names are matched exactly and stored with the enumerator's number, so "MiddleCenter" gives 4. A
// new enumerator needs its own entry here, or FindEnumValue returns null for it.
const Reflect::Registrar anchorRegistration = Reflect::Class<TextAnchor>("Engine::TextAnchor")
                                                  .Value("UpperLeft", TextAnchor::UpperLeft)
                                                  .Value("UpperCenter", TextAnchor::UpperCenter)
                                                  .Value("UpperRight", TextAnchor::UpperRight)
                                                  .Value("MiddleLeft", TextAnchor::MiddleLeft)
                                                  .Value("MiddleCenter", TextAnchor::MiddleCenter)
                                                  .Value("MiddleRight", TextAnchor::MiddleRight)
                                                  .Value("LowerLeft", TextAnchor::LowerLeft)
                                                  .Value("LowerCenter", TextAnchor::LowerCenter)
                                                  .Value("LowerRight", TextAnchor::LowerRight);
} // namespace

} // namespace Engine
