// A small battle scene built from data: the game states, the level timer, the camera brain, the battle screen,
// and a level with the boss, the creature, the arena camera and the battle.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/final_game.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/ui/text.h"
#include "progress_store/data.h"
#include "support/engine_fixture.h"

namespace BattleTest {

using Core::Battle::FinalGame;

// The values a test may vary. Scene writes them into the component fields, so they take effect
// only when passed to Open; changing a setup afterwards does nothing to the built scene.
struct BattleSetup {
    int maxHp = 10;
    int bossDamage = 2;
    float attackDelay = 1.5f;
    int health = 5;
    int damage = 3;
    // Blend time of the camera brain. StartFight has its own blend argument with the same default,
    // so a test that changes one has to pass the matching value to the other.
    float blend = 1.0f;
    float minTimeBetweenAnimationChange = 0.2f;
    /// -1 leaves the creature without a weapon controller.
    int weaponIndex = -1;
};

// Describes one screen element with a RectTransform and at most one component. A null component
// gives an object with an empty component list, which is how the two spawn points are made.
inline nlohmann::json Ui(const std::string& name, const std::string& id, nlohmann::json component,
                         nlohmann::json position = {0, 0}) {
    // The id is put on the component, so references to it resolve to that component and not to the
    // object. It must be empty when the component is null: indexing a null JSON value turns it
    // into an object, and the null check below would then let a component without a type through.
    if (!id.empty())
        component["id"] = id;
    nlohmann::json transform = nlohmann::json::object();
    transform["_anchoredPosition"] = position;
    return {{"name", name},
            {"transformType", "Engine::RectTransform"},
            {"transform", transform},
            {"components", component.is_null() ? nlohmann::json::array() : nlohmann::json::array({component})}};
}

// Builds the scene as data in the form the loader reads. Parts are wired by name: an "id" on an
// object or component is the target of each "ref" with the same text, so renaming one means
// renaming the other.
inline nlohmann::json Scene(const BattleSetup& s) {
    using nlohmann::json;
    // Built apart from the rest because its component list may still grow below. It is copied into
    // the level at the end, so changes have to be made before that.
    json player = {
        {"name", "Player"},
        {"id", "playerRoot"},
        {"components",
         {{{"type", "Core::Player::Characteristics::PlayerCharacteristicDispenser"}},
          {{"type", "Core::Player::Characteristics::PlayerCharacteristics"},
           {"fields", {{"_healthValue", s.health}, {"_damageValue", s.damage}}}}}},
        {"children",
         {{{"name", "Model"}, {"components", {{{"type", "Engine::Animator"}, {"id", "playerAnimator"}}}}},
          {{"name", "Weapon Handler"},
           {"id", "weaponHandler"},
           {"children",
            {{{"name", "Right Hand"}, {"id", "rightHand"}, {"transform", {{"localPosition", {0.8, 1, 0}}}}},
             {{"name", "Left Hand"}, {"id", "leftHand"}, {"transform", {{"localPosition", {-0.8, 1, 0}}}}}}}}}}};
    // Index 0 is enough to add the controller, while Open changes the saved weapon only for an
    // index above 0. With 0 the controller therefore works from whatever the saved data already
    // says.
    if (s.weaponIndex >= 0)
        player["components"].push_back({{"type", "Core::Battle::Weapons::WeaponController"},
                                        {"fields",
                                         {{"_playerRoot", {{"ref", "playerRoot"}}},
                                          {"_weaponsSettings", {{"asset", "data/weapons_settings.asset.json"}}},
                                          {"_weaponRootR", {{"ref", "rightHand"}}},
                                          {"_weaponRootL", {{"ref", "leftHand"}}},
                                          {"_weaponHandler", {{"ref", "weaponHandler"}}}}}});
    // Some fields are chosen to make results exact: _radius 0 takes away the spread of the damage
    // numbers, and _animTime 0.5 fixes how long they live. Tests rely on both, and on the object
    // names, by which the texts are looked up.
    json screen = {{"name", "Battle Screen"},
                   {"transformType", "Engine::RectTransform"},
                   {"components",
                    {{{"type", "Core::Battle::UI::FinalGameUI"},
                      {"fields",
                       {{"_playerHpBar", {{"ref", "playerBar"}}},
                        {"_enemyHpBar", {{"ref", "enemyBar"}}},
                        {"_playerHp", {{"ref", "playerHp"}}},
                        {"_enemyHp", {{"ref", "enemyHp"}}},
                        {"_objectToSpawn", {{"asset", "templates/ui/damage_number.template.json"}}},
                        {"_pointForPlayer", {{"ref", "playerPoint"}}},
                        {"_pointForEnemy", {{"ref", "enemyPoint"}}},
                        {"_radius", 0},
                        {"_animDifference", 100},
                        {"_animTime", 0.5}}}}}},
                   {"children",
                    {Ui("Player Bar", "playerBar", {{"type", "Engine::Image"}, {"fields", {{"_type", "Filled"}}}}),
                     Ui("Enemy Bar", "enemyBar", {{"type", "Engine::Image"}, {"fields", {{"_type", "Filled"}}}}),
                     Ui("Player Hp", "playerHp", {{"type", "Engine::Text"}}),
                     Ui("Enemy Hp", "enemyHp", {{"type", "Engine::Text"}}),
                     Ui("Player Point", "", nullptr, {-300, 200}), Ui("Enemy Point", "", nullptr, {300, 600})}}};
    // Indices 4 and 5 are the two points, after two bars and two texts, so a new child must go
    // behind them or these must change. The id is set on the object itself, as the points have no
    // component to carry it.
    screen["children"][4]["id"] = "playerPoint";
    screen["children"][5]["id"] = "enemyPoint";
    // Joins the shared systems, the screen and the level. The arena camera starts at priority 0
    // and the battle is given 20 as its _cameraPriorityOn. The object names and their nesting
    // matter too, since Open finds the screen by the path "UI/Battle Screen".
    return {{"objects",
             {{{"name", "Scene Container"},
               {"components", {{{"type", "Corvane::DIFramework::RootDependencyContainer"}}}},
               {"children",
                {{{"name", "Scene Objects"},
                  {"components", {{{"type", "Corvane::DIFramework::Containers::FallbackDependencyContainer"}}}}}}}},
              {{"name", "Game States"}, {"components", {{{"type", "Core::Game::GameStateBehavior"}}}}},
              {{"name", "Upgrades"},
               {"components",
                {{{"type", "Core::Upgrades::HealthModificationLevelModel"}},
                 {{"type", "Core::Upgrades::DamageModificationLevelModel"}}}}},
              {{"name", "Levels"},
               {"components",
                {{{"type", "Core::LevelSystem::Definition::Receiver::LevelsAggregator"},
                  {"fields", {{"_sequence", {{"asset", "data/levels_sequence.asset.json"}}}}}},
                 {{"type", "Core::Saves::LevelModel"}},
                 {{"type", "Core::LevelSystem::Definition::Receiver::LevelsIterator"}},
                 {{"type", "Core::LevelSystem::Definition::Receiver::LevelTimer"}}}}},
              {{"name", "Finish Sent"}, {"components", {{{"type", "SDK::Events::FinishSent"}}}}},
              {{"name", "Main Camera"},
               {"components", {{{"type", "CameraRig::CameraBrain"}, {"fields", {{"_defaultBlend", s.blend}}}}}}},
              {{"name", "UI"}, {"components", {{{"type", "Corvane::DIFramework::Resolver"}}}}, {"children", {screen}}},
              {{"name", "Level"},
               {"components", {{{"type", "Corvane::DIFramework::Resolver"}}}},
               {"children",
                {{{"name", "Boss"},
                  {"transform", {{"localPosition", {0, 0, 20}}}},
                  {"components",
                   {{{"type", "Core::Battle::Enemy"},
                     {"fields", {{"_maxHp", s.maxHp}, {"_damage", s.bossDamage}, {"_attackDelay", s.attackDelay}}}},
                    {{"type", "Core::Battle::EnemyAnimatorSetter"}}}},
                  {"children",
                   {{{"name", "Boss Model"},
                     {"components",
                      {{{"type", "Engine::Animator"},
                        {"fields", {{"controller", {{"asset", "data/animators/boss.asset.json"}}}}}}}}}}}},
                 player,
                 {{"name", "Player Camera"}, {"components", {{{"type", "CameraRig::VirtualCamera"}}}}},
                 {{"name", "Arena Camera"},
                  {"components",
                   {{{"type", "Core::Battle::CameraForFinalBattle"}},
                    {{"type", "CameraRig::VirtualCamera"}, {"fields", {{"_priority", 0}}}}}}},
                 {{"name", "Final Game"},
                  {"components",
                   {{{"type", "Core::Battle::FinalGame"},
                     {"fields",
                      {{"_playerAnimator", {{"ref", "playerAnimator"}}},
                       {"_cameraPriorityOn", 20},
                       {"_minTimeBetweenAnimationChange", s.minTimeBetweenAnimationChange}}}}}}}}}}}}};
}

// Fixture for the battle tests. A test calls Open first, because nothing is built before that and
// the pointers below are null. StartFight then brings it to a running fight, and Run and Tap drive
// it from there.
class BattleWorld : public TestSupport::EngineTest {
protected:
    // The order counts: saved weapon and resource root first, then the build, then the
    // subscription, one frame, and last the lookups.
    void Open(const BattleSetup& setup = {}) {
        launched.clear();
        // Makes the chosen weapon the only active one by switching all off before activating it.
        // This happens before the build, so the components find it in the saved data when they
        // start.
        if (setup.weaponIndex > 0) {
            Zeph::Data::Data::UnactiveAllItems(Zeph::Data::ItemClass::Weapons);
            Zeph::Data::Data::SaveItemState(Zeph::Data::ItemClass::Weapons, setup.weaponIndex,
                                            Zeph::Data::ItemState::Active);
        }
        // The scene names its assets by relative paths such as "data/levels_sequence.asset.json",
        // so the root has to be set before the loader runs.
        Engine::Resources::SetRoot(EVORUN_SOURCE_DIR "/resources");
        {
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(Scene(setup), "battle.scene.json");
        }
        // The delegate is kept in a member so that TearDown can unsubscribe the same one. It is
        // attached after the build and before the first frame, so states launched in that frame
        // are recorded, but not any launched during the build.
        _launched =
            Engine::Delegate<void(std::string_view)>([this](std::string_view name) { launched.emplace_back(name); });
        Core::Game::GameState::AnyLaunched().Subscribe(_launched);
        Step();
        battle = Engine::SceneManager::FindObjectOfType<FinalGame>();
        states = Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
        ui = Engine::SceneManager::Find("UI/Battle Screen")->GetComponent<Core::Battle::UI::FinalGameUI>();
        // A failed assertion here leaves only Open; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_NE(battle, nullptr);
        ASSERT_NE(states, nullptr);
    }
    // The launch event is reached through a static call and is not owned by the fixture, while the
    // delegate captures this. It is therefore removed before the base class tears the engine down
    // and the fixture goes away.
    void TearDown() override {
        Core::Game::GameState::AnyLaunched().Unsubscribe(_launched);
        TestSupport::EngineTest::TearDown();
    }

    // Takes two calls: the first makes Finish the current state, the second launches whatever
    // state is current.
    void LaunchFinish() {
        states->SwitchState<Core::Game::FinishGameState>();
        states->InvokeCurrentState();
    }
    /// Runs `seconds` of game time in frames of 1/60 s.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Launches Finish and runs until the camera blend is over and the fight has begun.
    void StartFight(float blend = 1.0f) {
        LaunchFinish();
        // Runs slightly past the blend, so that the fight does not depend on the exact last frame.
        // With the default this is 1.05 s, which Run rounds to 63 frames.
        Run(blend + 0.05f);
        ASSERT_TRUE(battle->IsFighting());
    }
    /// The screen may be hidden; a tap on it is what the full-screen control sends.
    void Tap() { ui->Tap(); }

    std::string Text(const std::string& name) const {
        std::vector<Engine::Text*> texts;
        // The second argument asks for inactive objects too, so the texts can be read while the
        // screen is hidden.
        ui->GetSceneObject()->GetComponentsInChildren(texts, true);
        for (Engine::Text* t : texts)
            if (t->GetSceneObject()->GetName() == name)
                return t->GetText();
        return "<none>";
    }
    /// The texts of the floating damage numbers alive now, in spawn order.
    std::vector<std::string> FloatingNumbers() const {
        // Looks only at direct children of the screen that bear the template's name. Those already
        // being destroyed are left out, since they can still be in the child list for a while.
        std::vector<std::string> out;
        for (Engine::Transform* child : ui->GetTransform()->Children())
            if (child->GetSceneObject()->GetName() == "Damage Number" && !child->GetSceneObject()->IsDestroying())
                out.push_back(child->GetSceneObject()->GetComponent<Engine::Text>()->GetText());
        return out;
    }

    // These three are found by Open and belong to the scene, not to the fixture.
    FinalGame* battle = nullptr;
    Core::Game::GameStateBehavior* states = nullptr;
    Core::Battle::UI::FinalGameUI* ui = nullptr;
    // Names of the launched states in order. Open empties the list first, so it covers only the
    // latest scene.
    std::vector<std::string> launched;

private:
    Engine::Delegate<void(std::string_view)> _launched;
};

} // namespace BattleTest
