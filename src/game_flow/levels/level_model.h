// Persists the current position in the levels sequence.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Saves {

class LevelModel final : public Engine::Behaviour {
public:
    /// Holds the 0-based sequence position, not the shown level number.
    static constexpr const char* SpecificKey = "LevelNumber";

    /// Writes and flushes the store.
    void Save(int level);
    int Load(int defaultNumber) const;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Saves
