// The current position in the levels sequence, its level number and reward, and the moves between positions.
#pragma once

#include "game_flow/levels/level_model.h"
#include "game_flow/levels/levels_aggregator.h"

namespace Core::LevelSystem::Definition::Receiver {

class LevelsIterator final : public Engine::Behaviour {
public:
    static constexpr int LoopRewardBonus = 250;

    void Construct(LevelsAggregator* levels, Saves::LevelModel* memory);

    /// Reads the saved position; one outside the sequence starts again from 0, with a warning.
    void Awake() override;

    /// 0-based position in the sequence.
    int LevelIndex() const { return _levelIndex; }
    /// The number shown to the player: 1-based, counting every full pass of the sequence.
    int LevelNumber() const;
    int CurrentReward() const;

    /// Throw std::out_of_range for an empty sequence.
    const LevelsAggregator::LevelContainer& GetLevel() const;
    const LevelsAggregator::LevelContainer& GetLastLevel() const;
    int Count() const { return _levels ? _levels->Count() : 0; }

    /// Advances one position and saves it, wrapping to 0 and counting a loop after the last entry; does nothing
    /// once the loaded level has already been advanced past.
    void MoveNext();
    /// Steps back one position and saves it, wrapping to the last entry (and one loop fewer, not below 0).
    void MovePrev();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<LevelsAggregator> _levels;
    Engine::Ref<Saves::LevelModel> _memory;
    int _levelIndex = 0;
};

} // namespace Core::LevelSystem::Definition::Receiver
