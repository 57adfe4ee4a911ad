// The boss's stats: health, damage per attack and the time between its attacks.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Battle {

class Enemy final : public Engine::Behaviour {
public:
    int MaxHp() const { return _maxHp; }
    void SetMaxHp(int value) { _maxHp = value; }
    /// Health the creature loses per boss attack.
    int Damage() const { return _damage; }
    void SetDamage(int value) { _damage = value; }
    /// Seconds of game time between two boss attacks.
    float AttackDelay() const { return _attackDelay; }
    void SetAttackDelay(float seconds) { _attackDelay = seconds; }

private:
    static const Reflect::Registrar _registration;

    int _maxHp = 10;
    int _damage = 1;
    float _attackDelay = 1.0f;
};

} // namespace Core::Battle
