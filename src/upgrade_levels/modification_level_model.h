// A persisted upgrade level: one int in the settings store under a key each kind names.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"

namespace Core::Upgrades {

/// The stored value is the 0-based upgrade level; every access goes to the store.
class ModificationLevelModel : public Engine::Behaviour {
public:
    static constexpr int DefaultValue = 0;

    virtual std::string SpecificKey() const = 0;
    /// Writes and saves the store at once.
    void Save(int upgradeLevel);
    int Load() const;

protected:
    ModificationLevelModel() = default;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
