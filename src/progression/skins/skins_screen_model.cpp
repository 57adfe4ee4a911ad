// The persisted skin choice.
#include "progression/skins/skins_screen_model.h"

#include <string>

#include "platform/engine/settings/settings.h"

namespace Core::Skins {

// Keeps the worn skin and the highest viewed skin in the settings store and builds the per-skin
// claim keys. Nothing is cached, so a reader gets the latest stored value whoever wrote it.
const Reflect::Registrar SkinsScreenModel::_registration =
    Reflect::Class<SkinsScreenModel>("Core::Skins::SkinsScreenModel")
        .Base<Reflect::Object>()
        .Constructor<SkinsUnlockingSequence*>();

SkinsScreenModel::SkinsScreenModel(SkinsUnlockingSequence* skinsUnlockingSequence)
    : _sequence(skinsUnlockingSequence) {}

int SkinsScreenModel::TakenSkinIndex() const {
    // With nothing stored yet, skin 0 is the worn one.
    return Engine::Settings::GetInt(TakenSkinIndexKey, 0);
}

void SkinsScreenModel::SetTakenSkinIndex(int index) {
    Engine::Settings::SetInt(TakenSkinIndexKey, index);
    Engine::Settings::Save();
}

int SkinsScreenModel::LastViewedUnlockedSkinIndex() const {
    return Engine::Settings::GetInt(LastViewedUnlockedSkinIndexKey, 0);
}

void SkinsScreenModel::SetLastViewedUnlockedSkinIndex(int index) {
    // SkinsScreenView calls this for each unlocked cell on a refresh, so the early return spares a
    // save and an event for each repeated value.
    if (index == LastViewedUnlockedSkinIndex())
        return;
    Engine::Settings::SetInt(LastViewedUnlockedSkinIndexKey, index);
    Engine::Settings::Save();
    // Raised after the write, so a listener that reads the index back gets the new value.
    LastViewedUnlockedSkinIndexChanged.Invoke();
}

// Index 7 gives "BruteAds7" here and "BruteAdsThreeTimes7" below, so the two claim states never
// share a key.
std::string SkinsScreenModel::BruteAdsKey(int index) {
    return "BruteAds" + std::to_string(index);
}

std::string SkinsScreenModel::BruteAdsThreeTimesKey(int index) {
    return "BruteAdsThreeTimes" + std::to_string(index);
}

std::string SkinsScreenModel::BuySkinKey(int index) {
    return "buySkin" + std::to_string(index);
}

} // namespace Core::Skins
