// The sparkle on the creature when the damage or the health upgrade is bought.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/particles/particle_system.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"

namespace Core::Feedback {

// Plays the particle system on its own object whenever the given modification raises Upgraded.
// Construct supplies the modification, Awake finds the particles, and the subscription lasts only
// while the component is enabled.
template <class TModification>
class VFXUpgradeCharacter : public Engine::Behaviour {
public:
    // Has to come before OnEnable: a modification given later is not subscribed to until the
    // component is next enabled.
    void Construct(TModification* modification) { _modification = modification; }
    void Awake() override { _particles = GetComponent<Engine::ParticleSystem>(); }
    void OnEnable() override {
        if (_modification)
            _modification->Upgraded().Subscribe(this, &VFXUpgradeCharacter::Play);
    }
    void OnDisable() override {
        // Names the same receiver and method as OnEnable, so that subscription is the one removed
        // and re-enabling does not add a second.
        if (_modification)
            _modification->Upgraded().Unsubscribe(this, &VFXUpgradeCharacter::Play);
    }

private:
    void Play() {
        // An object without a particle system ignores the upgrade.
        if (_particles)
            _particles->Play();
    }

    Engine::Ref<TModification> _modification;
    Engine::Ref<Engine::ParticleSystem> _particles;
};

class VFXUpgradeCharacterDamage final : public VFXUpgradeCharacter<Upgrades::DamageModification> {
private:
    static const Reflect::Registrar _registration;
};

class VFXUpgradeCharacterHealth final : public VFXUpgradeCharacter<Upgrades::HealthModification> {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Feedback
