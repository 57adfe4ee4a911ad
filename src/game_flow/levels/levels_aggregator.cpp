// The levels aggregator component.
#include "game_flow/levels/levels_aggregator.h"

#include <stdexcept>
#include <string>

namespace Core::LevelSystem::Definition::Receiver {

// Gives bounds-checked, indexed access to a referenced sequence asset and treats a missing asset
// as an empty list.
const Reflect::Registrar LevelsAggregator::_registration =
    Reflect::Class<LevelsAggregator>("Core::LevelSystem::Definition::Receiver::LevelsAggregator")
        .Base<Engine::Behaviour>()
        .Field("_sequence", &LevelsAggregator::_sequence);

int LevelsAggregator::Count() const {
    return _sequence ? static_cast<int>(_sequence->Levels.size()) : 0;
}

const LevelsAggregator::LevelContainer& LevelsAggregator::operator[](int index) const {
    // Count() is 0 without a sequence, so this check also guards the dereference below against a
    // null reference. With 3 entries, indices 0 to 2 pass and 3 throws.
    if (index < 0 || index >= Count())
        throw std::out_of_range("Level index " + std::to_string(index) + " is outside the levels sequence of " +
                                std::to_string(Count()) + " entries.");
    return _sequence->Levels[static_cast<std::size_t>(index)];
}

int LevelsAggregator::FirstNonTutorialLevelIndex() const {
    return _sequence ? _sequence->FirstNonTutorialLevelIndex() : 0;
}

} // namespace Core::LevelSystem::Definition::Receiver
