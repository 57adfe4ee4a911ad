// Registration of the resource tests' types and what the spawner does.
#include "resource_fixture.h"

#include "platform/engine/resources/instantiate.h"

namespace ResourceTest {

namespace {
// Makes the test types known to reflection, so that scene, template and asset files can name them
// and their fields by the strings given here. The registrars are static objects and do their work
// during static initialization, before a test body runs. The spawner's two hooks read the same
// `_onAwake` flag with opposite conditions, so one run through Awake and Start copies the template
// once.
[[maybe_unused]] const Reflect::Registrar modeRegistration =
    Reflect::Class<Mode>("ResourceTest::Mode").Value("Walk", Mode::Walk).Value("Run", Mode::Run);
// Flags() lets a file join names with '|': "Sight|Smell" loads as 1 | 4 = 5. Mode lacks it and
// takes one name.
[[maybe_unused]] const Reflect::Registrar sensesRegistration = Reflect::Class<Senses>("ResourceTest::Senses")
                                                                   .Flags()
                                                                   .Value("Sight", Senses::Sight)
                                                                   .Value("Hearing", Senses::Hearing)
                                                                   .Value("Smell", Senses::Smell);
} // namespace

// `_next` refers to the same type, which lets two note files point at each other.
const Reflect::Registrar Note::_registration = Reflect::Class<Note>("ResourceTest::Note")
                                                   .Base<Engine::DataAsset>()
                                                   .Field("_value", &Note::_value)
                                                   .Field("_next", &Note::_next);

const Reflect::Registrar Single::_registration =
    Reflect::Class<Single>("ResourceTest::Single").Base<Engine::Behaviour>().OnePerObject();

// Files reach only what is listed here. `Hit` can be bound to an event, while the counters `hits`,
// `awakes` and `enables` stay out of reach and start at 0 in a loaded holder.
const Reflect::Registrar Holder::_registration = Reflect::Class<Holder>("ResourceTest::Holder")
                                                     .Base<Engine::Behaviour>()
                                                     .Method("Hit", &Holder::Hit)
                                                     .Field("_count", &Holder::_count)
                                                     .Field("_speed", &Holder::_speed)
                                                     .Field("_senses", &Holder::_senses)
                                                     .Field("_label", &Holder::_label)
                                                     .Field("_mode", &Holder::_mode)
                                                     .Field("_list", &Holder::_list)
                                                     .Field("_offset", &Holder::_offset)
                                                     .Field("_object", &Holder::_object)
                                                     .Field("_other", &Holder::_other)
                                                     .Field("_transform", &Holder::_transform)
                                                     .Field("_note", &Holder::_note)
                                                     .Field("_template", &Holder::_template)
                                                     .Field("_onHit", &Holder::_onHit);

const Reflect::Registrar Spawner::_registration = Reflect::Class<Spawner>("ResourceTest::Spawner")
                                                      .Base<Engine::Behaviour>()
                                                      .Field("_template", &Spawner::_template)
                                                      .Field("_onAwake", &Spawner::_onAwake);

// The copy is made in the middle of the spawner's own wake-up.
void Spawner::Awake() {
    if (_onAwake)
        Engine::Instantiate(_template.Get());
}

void Spawner::Start() {
    if (!_onAwake)
        Engine::Instantiate(_template.Get());
}

} // namespace ResourceTest
