// The levels sequence asset and its entries.
#include "game_flow/levels/levels_sequence.h"

namespace Core::Data {

// Describes the sequence asset and its entries to reflection, which reaches their private fields
// through member pointers. The entry type is registered without a base because entries are plain
// values stored in the asset's Levels vector, not assets themselves.
const Reflect::Registrar LevelsSequence::LevelContainer::_registration =
    Reflect::Class<LevelContainer>("Core::Data::LevelsSequence::LevelContainer")
        .Field("_instance", &LevelContainer::_instance)
        .Field("_reward", &LevelContainer::_reward)
        .Field("_bossHealth", &LevelContainer::_bossHealth)
        .Field("_bossDamage", &LevelContainer::_bossDamage);

const Reflect::Registrar LevelsSequence::_registration =
    Reflect::Class<LevelsSequence>("Core::Data::LevelsSequence")
        .Base<Engine::DataAsset>()
        .Field("_firstNonTutorialLevelIndex", &LevelsSequence::_firstNonTutorialLevelIndex)
        .Field("Levels", &LevelsSequence::Levels);

} // namespace Core::Data
