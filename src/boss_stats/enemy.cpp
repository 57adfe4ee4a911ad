// The boss's stats component.
#include "boss_stats/enemy.h"

namespace Core::Battle {

// Registers the boss's three stats with reflection; one that nobody sets keeps its header default:
// 10 health, 1 damage, 1 second between attacks.
const Reflect::Registrar Enemy::_registration = Reflect::Class<Enemy>("Core::Battle::Enemy")
                                                    .Base<Engine::Behaviour>()
                                                    .Field("_maxHp", &Enemy::_maxHp)
                                                    .Field("_damage", &Enemy::_damage)
                                                    .Field("_attackDelay", &Enemy::_attackDelay);

} // namespace Core::Battle
