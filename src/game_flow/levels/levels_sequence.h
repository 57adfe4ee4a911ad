// The authored, looping list of levels: each entry's template, first-pass reward and boss values.
#pragma once

#include <vector>

#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/object_template.h"

namespace Core::Data {

class LevelsSequence final : public Engine::DataAsset {
public:
    class LevelContainer {
    public:
        LevelContainer() = default;
        LevelContainer(Engine::ObjectTemplate* instance, int reward, int bossHealth, int bossDamage)
            : _instance(instance), _reward(reward), _bossHealth(bossHealth), _bossDamage(bossDamage) {}

        Engine::ObjectTemplate* Instance() const { return _instance.Get(); }
        /// Coins for winning the level in the first pass.
        int Reward() const { return _reward; }
        int BossHealth() const { return _bossHealth; }
        int BossDamage() const { return _bossDamage; }

    private:
        static const Reflect::Registrar _registration;

        Engine::Ref<Engine::ObjectTemplate> _instance;
        int _reward = 0;
        int _bossHealth = 10;
        int _bossDamage = 1;
    };

    /// Sequence positions below it are tutorial levels.
    int FirstNonTutorialLevelIndex() const { return _firstNonTutorialLevelIndex; }

    std::vector<LevelContainer> Levels;

private:
    static const Reflect::Registrar _registration;

    int _firstNonTutorialLevelIndex = 1;
};

} // namespace Core::Data
