// The level component.
#include "game_flow/levels/level_determinant.h"

#include <string>

#include "game_flow/levels/level_proxy.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/math/mathf.h"
#include "progress_store/data.h"

namespace Core::LevelSystem::Definition::Receiver {

// Starts after the coin manager (order 0): both subscribe to Win when they start, and the coin manager must
// credit the reward of the level just won before the iterator advances.
const Reflect::Registrar LevelDeterminant::_registration =
    Reflect::Class<LevelDeterminant>("Core::LevelSystem::Definition::Receiver::LevelDeterminant")
        .Base<Engine::Behaviour>()
        .ExecutionOrder(100)
        .Method("Construct", &LevelDeterminant::Construct);

namespace {
// One slot for the whole program; the component that woke last holds it.
Engine::Ref<LevelDeterminant> instance;
}

LevelDeterminant* LevelDeterminant::Instance() {
    return instance.Get();
}

void LevelDeterminant::Construct(Game::GameStateBehavior* gameStateBehavior, LevelsIterator* iterator,
                                 LevelLoader* loader, ArtStyle::LevelArtStyleChanger* levelArtStyleChanger) {
    _gameStateBehavior = gameStateBehavior;
    _iterator = iterator;
    _loader = loader;
    _levelArtStyleChanger = levelArtStyleChanger;
}

void LevelDeterminant::Awake() {
    instance = this;
}

void LevelDeterminant::OnDestroy() {
    // Clears the slot only if it is still this component's own, so destroying an old component
    // after a new one has woken does not erase the new one.
    if (instance.Get() == this)
        instance = nullptr;
}

// Subscribes, loads the level, configures it and launches Prestart last. Each early return leaves
// Prestart unlaunched.
void LevelDeterminant::Start() {
    if (_iterator->Count() == 0) {
        Engine::Debug::LogError("LevelDeterminant: the levels sequence is empty; there is no level to load", this);
        return;
    }
    // Selecting a state here only gives access to its event; nothing is launched. Win just
    // advances the iterator and Complete just reloads the scene, so the next level appears when
    // `Start` runs again after the reload.
    _gameStateBehavior->SwitchState<Game::CompleteGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(this, &LevelDeterminant::ChangeLevel));
    _gameStateBehavior->SwitchState<Game::WinGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(_iterator.Get(), &LevelsIterator::MoveNext));

    const LevelsAggregator::LevelContainer& levelContainer = _iterator->GetLevel();
    Engine::SceneObject* level = _loader->Load(levelContainer);
    // A failed load and a template without the proxy both end as null, so the one check below
    // covers them.
    auto* proxy = level ? level->GetComponent<Sender::LevelProxy>() : nullptr;
    _levelInformation = proxy ? proxy->GetLevel() : nullptr;
    if (!_levelInformation) {
        Engine::Debug::LogError("LevelDeterminant: the level template of position " +
                                    std::to_string(_iterator->LevelIndex()) + " has no LevelProxy with a LevelInfo",
                                this);
        return;
    }
    // Must be set before `ConfigureBoss`, which reads the last level's boss values through it.
    _lastLevelContainer = &_iterator->GetLastLevel();
    ConfigureBoss(levelContainer);
    _levelInformation->AddLevelNumberInformation(_iterator->LevelNumber());
    Engine::Debug::Log("Level number: " + std::to_string(_iterator->LevelNumber()) +
                           ", reward: " + std::to_string(_iterator->CurrentReward()),
                       this);
    // A false result still needs a style applied, because the level's objects were newly created
    // from the template.
    if (!_levelArtStyleChanger->GenerateNewStyle(_levelInformation.Get()))
        _levelArtStyleChanger->KeepCurrentStyle(_levelInformation.Get());
    // The cursor still stands on Win from the subscription above, so it has to be moved before
    // launching. Prestart comes last so that its subscribers find the boss, level number and style
    // already set.
    _gameStateBehavior->SwitchState<Game::PrestartGameState>();
    _gameStateBehavior->InvokeCurrentState();
}

// Each boss value is the level's own value plus the enemy bonus plus a share of the last level's
// boss for every loop: 0.7 of its damage and 1.4 of its health. With 2 loops and a last boss of
// damage 12, the extra is 24 * 0.7 = 16.8, cut to 16; a level damage of 10 and a bonus of 5 then
// give 31. With 0 loops the extra is 0.
void LevelDeterminant::ConfigureBoss(const LevelsAggregator::LevelContainer& levelContainer) {
    Battle::Enemy* boss = _levelInformation->Boss();
    // A missing boss is logged but does not stop `Start`: the level goes on to its number, style
    // and Prestart.
    if (!boss) {
        Engine::Debug::LogError("LevelDeterminant: the level has no boss to configure", this);
        return;
    }
    using Engine::Mathf;
    const int loops = Zeph::Data::Data::GetLevelsLoop();
    // Integer products, then a single-precision scale truncated toward zero; every step saturates.
    const float extraDamage =
        static_cast<float>(Mathf::MultiplySaturated(loops, _lastLevelContainer->BossDamage())) * 0.7f;
    const float extraHealth =
        static_cast<float>(Mathf::MultiplySaturated(loops, _lastLevelContainer->BossHealth())) * 1.4f;
    boss->SetDamage(
        Mathf::AddSaturated(Mathf::AddSaturated(levelContainer.BossDamage(), Zeph::Data::Data::GetEnemyBonusDamage()),
                            Mathf::ToIntSaturated(extraDamage)));
    boss->SetMaxHp(
        Mathf::AddSaturated(Mathf::AddSaturated(levelContainer.BossHealth(), Zeph::Data::Data::GetEnemyBonusHP()),
                            Mathf::ToIntSaturated(extraHealth)));
    Engine::Debug::Log("Boss MaxHp: " + std::to_string(boss->MaxHp()), this);
}

void LevelDeterminant::Update() {
    // The F key skips a level without a win. The iterator has to move before the reload, since the
    // reloaded scene loads the level the iterator gives.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F)) {
        _iterator->MoveNext();
        ChangeLevel();
    }
}

void LevelDeterminant::ChangeLevel() {
    // Loading the active scene by its own name rebuilds all of it, including this component.
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().GetName());
}

} // namespace Core::LevelSystem::Definition::Receiver
