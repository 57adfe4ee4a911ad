// The scene's access to the levels sequence.
#pragma once

#include "game_flow/levels/levels_sequence.h"
#include "platform/engine/core/behaviour.h"

namespace Core::LevelSystem::Definition::Receiver {

class LevelsAggregator final : public Engine::Behaviour {
public:
    using LevelContainer = Data::LevelsSequence::LevelContainer;

    /// 0 when no sequence is set.
    int Count() const;
    /// Throws std::out_of_range for an index outside 0..Count-1.
    const LevelContainer& operator[](int index) const;
    int FirstNonTutorialLevelIndex() const;

    void SetSequence(Data::LevelsSequence* sequence) { _sequence = sequence; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Data::LevelsSequence> _sequence;
};

} // namespace Core::LevelSystem::Definition::Receiver
