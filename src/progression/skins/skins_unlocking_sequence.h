// The skin list asset: the skins in index order, each with its model, pictures, unlocking level and price.
#pragma once

#include <vector>

#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/ui/sprite.h"

namespace Core::Skins {

class UnlockingSkin {
public:
    Engine::ObjectTemplate* Instance() const { return _instance.Get(); }
    Engine::Sprite* Icon() const { return _icon.Get(); }
    Engine::Sprite* QuestionMark() const { return _questionMark.Get(); }
    /// The level whose win makes the skin available.
    int UnlockingLevel() const { return _unlockingLevel; }
    /// Claimed with coins instead of rewarded ads.
    bool CanBuy() const { return _canBuy; }
    int Price() const { return _price; }

private:
    friend class SkinsUnlockingSequence;
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::ObjectTemplate> _instance;
    Engine::Ref<Engine::Sprite> _icon;
    Engine::Ref<Engine::Sprite> _questionMark;
    int _unlockingLevel = 0;
    bool _canBuy = false;
    int _price = 0;
};

/// A skin's position in the list is its skin index everywhere.
class SkinsUnlockingSequence final : public Engine::DataAsset {
public:
    const std::vector<UnlockingSkin>& UnlockingSkins() const { return _unlockingSkins; }
    /// Null for an index the list does not hold.
    const UnlockingSkin* Find(int index) const;

    /// For content built in code (tests): appends a skin.
    void Add(Engine::ObjectTemplate* instance, Engine::Sprite* icon, int unlockingLevel, bool canBuy = false,
             int price = 0);

private:
    static const Reflect::Registrar _registration;

    std::vector<UnlockingSkin> _unlockingSkins;
};

} // namespace Core::Skins
