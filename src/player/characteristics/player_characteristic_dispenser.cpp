// The base values of the creature's characteristics.
#include "player/characteristics/player_characteristic_dispenser.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/debug.h"

namespace Core::Player::Characteristics {
namespace {

// Stored levels come from the settings file and may be anything; the table must not be read outside its ends.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& table, int level) {
    if (table.empty())
        return nullptr;
    const int last = static_cast<int>(table.size()) - 1;
    return &table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

} // namespace

const Reflect::Registrar PlayerCharacteristicDispenser::_registration =
    Reflect::Class<PlayerCharacteristicDispenser>("Core::Player::Characteristics::PlayerCharacteristicDispenser")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerCharacteristicDispenser::Construct)
        .Field("_upgradeCharacteristicAccordance", &PlayerCharacteristicDispenser::_upgradeCharacteristicAccordance);

void PlayerCharacteristicDispenser::Construct(Game::GameStateBehavior* gameStateBehavior,
                                              Upgrades::HealthModificationLevelModel* healthModificationLevelModel,
                                              Upgrades::DamageModificationLevelModel* damageModificationLevelModel) {
    _gameStateBehavior = gameStateBehavior;
    _healthModificationLevelModel = healthModificationLevelModel;
    _damageModificationLevelModel = damageModificationLevelModel;
}

void PlayerCharacteristicDispenser::Awake() {
    Game::GameStateBehavior* states = _gameStateBehavior.Get();
    if (!states)
        return;
    states->SwitchState<Game::PlayGameState>();
    states->SubscribeActionToCurrentState(Game::Action::Bind(this, &PlayerCharacteristicDispenser::ReadLevels));
}

void PlayerCharacteristicDispenser::ReadLevels() {
    _healthModificationLevel = _healthModificationLevelModel ? _healthModificationLevelModel->Load() : 0;
    _damageModificationLevel = _damageModificationLevelModel ? _damageModificationLevelModel->Load() : 0;
}

int PlayerCharacteristicDispenser::GetHealth() const {
    const Upgrades::UpgradeCharacteristicAccordance* tables = _upgradeCharacteristicAccordance.Get();
    const auto* entry = tables ? EntryAt(tables->AccordanceHealth, _healthModificationLevel) : nullptr;
    if (!entry)
        Engine::Debug::LogError("PlayerCharacteristicDispenser: no health table", this);
    return entry ? entry->BasicHealth : 0;
}

int PlayerCharacteristicDispenser::GetDamage() const {
    const Upgrades::UpgradeCharacteristicAccordance* tables = _upgradeCharacteristicAccordance.Get();
    const auto* entry = tables ? EntryAt(tables->AccordanceDamage, _damageModificationLevel) : nullptr;
    if (!entry)
        Engine::Debug::LogError("PlayerCharacteristicDispenser: no damage table", this);
    return entry ? entry->BasicDamage : 0;
}

} // namespace Core::Player::Characteristics
