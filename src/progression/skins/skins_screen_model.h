// The persisted skin choice: the worn skin and the highest available skin the player has looked at.
#pragma once

#include <memory>

#include "platform/engine/core/event.h"
#include "platform/reflect/object.h"
#include "platform/reflect/registration.h"
#include "progression/skins/skins_unlocking_sequence.h"

namespace Core::Skins {

/// Built by the bootstrap's composition root and shared by the game scene through the global container. Every
/// read goes to the settings store.
class SkinsScreenModel final : public Reflect::Object {
public:
    static constexpr const char* TakenSkinIndexKey = "SkinsScreenModel_TakenSkinIndex";
    static constexpr const char* LastViewedUnlockedSkinIndexKey = "SkinsScreenModel_LastViewedUnlockedSkinIndex";

    /// The sequence is not owned; it is an asset that outlives the model.
    explicit SkinsScreenModel(SkinsUnlockingSequence* skinsUnlockingSequence);

    SkinsUnlockingSequence* GetSkinsUnlockingSequence() const { return _sequence.Get(); }

    int TakenSkinIndex() const;
    /// Written and saved at once; no event.
    void SetTakenSkinIndex(int index);
    int LastViewedUnlockedSkinIndex() const;
    /// Writing the stored value does nothing; any other value is saved and raises the event.
    void SetLastViewedUnlockedSkinIndex(int index);

    Engine::Event<> LastViewedUnlockedSkinIndexChanged;

    /// Per-skin claim state; the keys are formatted with the skin index.
    static std::string BruteAdsKey(int index);
    static std::string BruteAdsThreeTimesKey(int index);
    static std::string BuySkinKey(int index);

    /// Expires when the model is destroyed (see ModelHandle).
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    static const Reflect::Registrar _registration;

    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);

    Engine::Ref<SkinsUnlockingSequence> _sequence;
};

} // namespace Core::Skins
