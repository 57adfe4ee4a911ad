// The creature's weapons: equipping both hands from the item store, no weapon at index 0, and the shots the
// battle times.
#include <gtest/gtest.h>

#include "battle/weapons/weapon_controller.h"
#include "battle_world.h"

namespace BattleTest {
namespace {

using Core::Battle::Weapons::WeaponController;

// Opens a battle with a chosen weapon index, then checks what hangs from the creature's hands,
// what index 0 switches off and when shots reduce the boss's HP. The controller and the handler
// are looked up in the live scene on each call, so Open has to come first. Shots are timed from
// the end of the camera blend, and their damage is kept apart from the taps'.
class Weapons : public BattleWorld {
protected:
    WeaponController* Controller() { return Engine::SceneManager::FindObjectOfType<WeaponController>(); }
    Engine::SceneObject* Handler() { return Engine::SceneManager::Find("Level/Player/Weapon Handler"); }
};

TEST_F(Weapons, BothHandsHoldTheStoredWeaponTheLeftOneMirrored) {
    Open({.weaponIndex = 2});
    WeaponController* controller = Controller();
    ASSERT_NE(controller->currentWeapon(), nullptr);
    EXPECT_EQ(controller->weaponIndex(), 2);
    EXPECT_TRUE(Handler()->ActiveSelf());
    ASSERT_NE(controller->WeaponFXRight(), nullptr);
    ASSERT_NE(controller->WeaponFXLeft(), nullptr);
    EXPECT_EQ(controller->WeaponTransformR()->Parent()->GetSceneObject()->GetName(), "Right Hand");
    EXPECT_EQ(controller->WeaponTransformL()->Parent()->GetSceneObject()->GetName(), "Left Hand");
    EXPECT_GT(controller->WeaponFXRight()->AnimatedTransform()->LocalScale().x, 0.0f);
    EXPECT_LT(controller->WeaponFXLeft()->AnimatedTransform()->LocalScale().x, 0.0f);
    EXPECT_TRUE(controller->IsFollowing());
}

TEST_F(Weapons, ReEquippingTheSameIndexRespawnsBothInstances) {
    Open({.weaponIndex = 1});
    WeaponController* controller = Controller();
    const int right = controller->WeaponTransformR()->GetInstanceID();
    const int left = controller->WeaponTransformL()->GetInstanceID();
    // Kept to show that the old instance is marked for destruction; no step runs between the
    // respawn and that check.
    Engine::Transform* oldRight = controller->WeaponTransformR();
    // Equips again although the index is unchanged, so transforms fetched earlier belong to the
    // old instances and must be fetched anew.
    controller->CheckData();
    EXPECT_EQ(controller->weaponIndex(), 1);
    EXPECT_NE(controller->WeaponTransformR()->GetInstanceID(), right);
    EXPECT_NE(controller->WeaponTransformL()->GetInstanceID(), left);
    EXPECT_TRUE(oldRight->GetSceneObject()->IsDestroying());
    EXPECT_LT(controller->WeaponFXLeft()->AnimatedTransform()->LocalScale().x, 0.0f) << "mirrored once, not twice";
}

TEST_F(Weapons, IndexZeroHidesTheHandlerAndTheBattleRunsOnTapsAlone) {
    Open({.maxHp = 10, .attackDelay = 30.0f, .damage = 3, .weaponIndex = 0});
    WeaponController* controller = Controller();
    EXPECT_EQ(controller->currentWeapon(), nullptr);
    EXPECT_FALSE(Handler()->ActiveSelf());
    EXPECT_EQ(controller->WeaponTransformR(), nullptr);
    controller->Shoot();
    Step();
    EXPECT_FALSE(controller->IsFollowing()) << "the follow routine ends on its first frame without a weapon";
    StartFight();
    Step(2);
    EXPECT_FALSE(controller->IsAiming());
    // Three times the 1.6 s of the slow weapon tested below, yet far short of the boss's 30 s
    // delay, so unchanged HP means that nothing fired.
    Run(5.0f);
    EXPECT_EQ(battle->EnemyHp(), 10) << "no shots";
    Tap();
    EXPECT_EQ(battle->EnemyHp(), 7);
}

TEST_F(Weapons, TheFirstShotLandsOneIntervalAfterTheBlendAndHitsByTheWeaponsMultiplierAlone) {
    // Weapon 1 fires every 0.5 s at half the creature's damage; weapon 4 every 1.6 s at three times it.
    struct Case {
        int index;
        float interval;
        int shot;
    };
    // With a damage of 5, half is 2.5 and lands as 2, while three times is 15.
    for (const Case c : {Case{1, 0.5f, 2}, Case{4, 1.6f, 15}}) {
        SCOPED_TRACE(c.index);
        SetUp();
        Open({.maxHp = 1000, .attackDelay = 30.0f, .damage = 5, .weaponIndex = c.index});
        LaunchFinish();
        // Stops 0.05 s short of the first shot, and the next run ends 0.05 s after it: 1.45 s and
        // 1.55 s for weapon 1.
        Run(1.0f + c.interval - 0.05f);
        EXPECT_EQ(battle->EnemyHp(), 1000);
        Run(0.1f);
        EXPECT_EQ(battle->EnemyHp(), 1000 - c.shot);
        EXPECT_TRUE(Controller()->IsAiming());
        // The refill strengthens taps, not shots. If a tap's 6 were halved for weapon 1, the
        // second shot would take 3 and leave 995, not 996.
        battle->RefillPlayerHP();
        Run(c.interval);
        EXPECT_EQ(battle->EnemyHp(), 1000 - 2 * c.shot) << "a refill leaves the weapon's hits as they were";
        TearDown();
    }
}

} // namespace
} // namespace BattleTest
