// The badge on the skins button: an available skin has not been looked at on the skins screen yet.
#pragma once

#include <vector>

#include "progression/flow/screen_notification.h"
#include "progression/skins/skins_screen_model.h"
#include "progression/skins/skins_screen_utils.h"

namespace Core::Skins {

class SkinsScreenNotification final : public ScreenNotification<SkinsScreenNotification, SkinsScreenModel> {
public:
    static Engine::Event<>& LastViewedChanged(SkinsScreenModel& model) {
        return model.LastViewedUnlockedSkinIndexChanged;
    }
    static int LastViewedIndex(const SkinsScreenModel& model) { return model.LastViewedUnlockedSkinIndex(); }
    static const std::vector<UnlockingSkin>* UnlockingItems(const SkinsScreenModel& model) {
        const SkinsUnlockingSequence* sequence = model.GetSkinsUnlockingSequence();
        return sequence ? &sequence->UnlockingSkins() : nullptr;
    }
    static bool IsUnlocked(const UnlockingSkin& skin, const LevelDeterminant* levelDeterminant) {
        return SkinsScreenUtils::IsUnlocked(skin, levelDeterminant);
    }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Skins
