// The treasure keys the player holds: the stored count, the key icons and whether a key was taken in this level.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "track/keys/i_treasure_keys.h"

namespace Core::Treasure {

class TreasureKeysHandler final : public Engine::Behaviour, public Progression::ITreasureKeys {
public:
    void Start() override;

    void AddKey();
    /// One key fewer, never below zero.
    void SpendKey() override;
    void ResetKeys();

    int keysCount() const;
    /// Enough keys for the treasure screen.
    bool openTreasure() const { return keysCount() >= keysToOpenTreasure; }
    bool hasKeyInThisLevel() const { return _hasKeyInThisLevel; }
    bool OpenTreasure() const override { return openTreasure(); }
    bool HasKeyInThisLevel() const override { return hasKeyInThisLevel(); }

    int keysToOpenTreasure = 3;

private:
    static const Reflect::Registrar _registration;

    void RefreshIcons();

    /// Icon i is shown while i is below the key count.
    std::vector<Engine::Ref<Engine::SceneObject>> _keyIcons;
    bool _hasKeyInThisLevel = false;
};

} // namespace Core::Treasure
