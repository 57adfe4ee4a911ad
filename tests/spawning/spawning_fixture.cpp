// Registration of the pooled test payload, so that copies of templates carry it.
#include "spawning/spawning_fixture.h"

namespace SpawningTest {

const Reflect::Registrar Bullet::_registration =
    Reflect::Class<Bullet>("SpawningTest::Bullet").Base<Engine::Behaviour>();

} // namespace SpawningTest
