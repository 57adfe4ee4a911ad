// The levels iterator component.
#include "game_flow/levels/levels_iterator.h"

#include <algorithm>
#include <string>

#include "game_flow/levels/level_info.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/math/mathf.h"
#include "progress_store/data.h"

namespace Core::LevelSystem::Definition::Receiver {

// Walks a looping list of levels, combining an in-memory position with a loop counter kept in the
// progress data. Construct must supply the list and the position store before Awake, which loads
// the saved position and checks it against the list. The moves then write each new position back
// to the store and adjust the loop counter when they wrap. Shown number and reward are derived
// from position and counter on demand.
const Reflect::Registrar LevelsIterator::_registration =
    Reflect::Class<LevelsIterator>("Core::LevelSystem::Definition::Receiver::LevelsIterator")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelsIterator::Construct);

void LevelsIterator::Construct(LevelsAggregator* levels, Saves::LevelModel* memory) {
    _levels = levels;
    _memory = memory;
}

void LevelsIterator::Awake() {
    _levelIndex = _memory ? _memory->Load(0) : 0;
    const int count = Count();
    // An update may have shortened the sequence under a saved position.
    if (count > 0 && (_levelIndex < 0 || _levelIndex >= count)) {
        Engine::Debug::LogWarning("LevelsIterator: the saved level position " + std::to_string(_levelIndex) +
                                      " is outside the sequence of " + std::to_string(count) +
                                      " levels; starting again from position 0",
                                  this);
        _levelIndex = 0;
    }
}

int LevelsIterator::LevelNumber() const {
    // With 10 levels, position 2 and 3 finished loops give 2 + 30 + 1 = 33.
    return _levelIndex + Count() * Zeph::Data::Data::GetLevelsLoop() + 1;
}

int LevelsIterator::CurrentReward() const {
    using Engine::Mathf;
    // Each finished loop adds a flat bonus: a base reward of 100 in loop 2 pays 100 + 2 * 250 =
    // 600. Saturating arithmetic keeps a high loop count from overflowing int.
    return Mathf::AddSaturated(GetLevel().Reward(),
                               Mathf::MultiplySaturated(Zeph::Data::Data::GetLevelsLoop(), LoopRewardBonus));
}

const LevelsAggregator::LevelContainer& LevelsIterator::GetLevel() const {
    Engine::Debug::Log("Level index: " + std::to_string(_levelIndex), this);
    return (*_levels)[_levelIndex];
}

const LevelsAggregator::LevelContainer& LevelsIterator::GetLastLevel() const {
    return (*_levels)[Count() - 1];
}

void LevelsIterator::MoveNext() {
    if (Count() == 0)
        return;
    // A level that has already been advanced past no longer matches the iterator's number.
    if (auto* loaded = Engine::SceneManager::FindObjectOfType<LevelInfo>();
        loaded && loaded->LevelNumber() != LevelNumber())
        return;
    ++_levelIndex;
    if (_levelIndex < Count()) {
        _memory->Save(_levelIndex);
        return;
    }
    _memory->Save(0);
    _levelIndex = 0;
    // With 5 levels in loop 0, leaving position 4 gives position 0 in loop 1, so the shown number
    // runs on from 5 to 6.
    Zeph::Data::Data::SaveLevelsLoop(Zeph::Data::Data::GetLevelsLoop() + 1);
}

void LevelsIterator::MovePrev() {
    if (Count() == 0)
        return;
    --_levelIndex;
    if (_levelIndex >= 0) {
        _memory->Save(_levelIndex);
        return;
    }
    _memory->Save(Count() - 1);
    _levelIndex = Count() - 1;
    // In loop 0 the counter stays at 0, so stepping back from position 0 lands on the last entry
    // of that same pass.
    Zeph::Data::Data::SaveLevelsLoop(std::max(Zeph::Data::Data::GetLevelsLoop() - 1, 0));
}

} // namespace Core::LevelSystem::Definition::Receiver
