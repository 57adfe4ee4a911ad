// The base values of the creature's characteristics.
#include "player/characteristics/player_characteristic_dispenser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/debug.h"

namespace Core::Player::Characteristics {
namespace {

// Stored levels come from the settings file and may be anything; the table must not be read outside its ends.
template <class Entry>
int ValueAt(const std::vector<Entry>& table, int level, int Entry::*value, const char* missing,
            const Engine::Object* context) {
    // This must come before the clamp: for an empty table `last` would be -1, and std::clamp is
    // undefined when its upper bound lies below its lower one.
    if (table.empty()) {
        Engine::Debug::LogError(missing, context);
        return 0;
    }
    const int last = static_cast<int>(table.size()) - 1;
    // The warning does not stop the lookup. With three entries `last` is 2, so level 7 reads entry
    // 2 and level -1 reads entry 0.
    if (level < 0 || level > last)
        Engine::Debug::LogWarning("PlayerCharacteristicDispenser: stored upgrade level " + std::to_string(level) +
                                      " is outside its table; taking entry " +
                                      std::to_string(std::clamp(level, 0, last)),
                                  context);
    return table[static_cast<std::size_t>(std::clamp(level, 0, last))].*value;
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

// Without a game state nothing is subscribed, so both levels stay 0 and the getters answer with
// the first table entry.
void PlayerCharacteristicDispenser::Awake() {
    Game::GameStateBehavior* states = _gameStateBehavior.Get();
    if (!states)
        return;
    // The subscription goes to whichever state is current, so Play has to be selected first;
    // swapping the two calls would attach the reading to another state.
    states->SwitchState<Game::PlayGameState>();
    states->SubscribeActionToCurrentState(Game::Action::Bind(this, &PlayerCharacteristicDispenser::ReadLevels));
}

// Caches both levels, so GetHealth and GetDamage do not load anything themselves and do not see a
// level stored later until this runs again. A missing model counts as level 0, the first entry of
// its table. PlayerCharacteristics takes its base values from these cached levels, so this has to
// run before its TakeBaseValues.
void PlayerCharacteristicDispenser::ReadLevels() {
    _healthModificationLevel = _healthModificationLevelModel ? _healthModificationLevelModel->Load() : 0;
    _damageModificationLevel = _damageModificationLevelModel ? _damageModificationLevelModel->Load() : 0;
}

int PlayerCharacteristicDispenser::GetHealth() const {
    static const std::vector<Upgrades::AccordanceUpgradeHealth> none;
    const Upgrades::UpgradeCharacteristicAccordance* tables = _upgradeCharacteristicAccordance.Get();
    // A missing accordance object is handled as an empty table, so both cases end in the same
    // logged error and a health of 0.
    return ValueAt(tables ? tables->AccordanceHealth : none, _healthModificationLevel,
                   &Upgrades::AccordanceUpgradeHealth::BasicHealth, "PlayerCharacteristicDispenser: no health table",
                   this);
}

int PlayerCharacteristicDispenser::GetDamage() const {
    static const std::vector<Upgrades::AccordanceUpgradeDamage> none;
    const Upgrades::UpgradeCharacteristicAccordance* tables = _upgradeCharacteristicAccordance.Get();
    // Uses the damage level and table only; health and damage levels are independent and may point
    // at different rows.
    return ValueAt(tables ? tables->AccordanceDamage : none, _damageModificationLevel,
                   &Upgrades::AccordanceUpgradeDamage::BasicDamage, "PlayerCharacteristicDispenser: no damage table",
                   this);
}

} // namespace Core::Player::Characteristics
