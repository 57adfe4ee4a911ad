// The battle screen's numbers and the breakable wall.
#include <gtest/gtest.h>

#include "battle/wall.h"
#include "battle_world.h"
#include "platform/engine/physics/box_collider.h"

namespace BattleTest {
namespace {

class BattleUi : public BattleWorld {};

// The two sides treat numbers below zero differently: the boss at -2 shows "-2", the creature at
// -3 shows "0". The floating number shows the loss passed in, even when it is 0, as in the second
// case.
TEST_F(BattleUi, NumbersShowTheBossBelowZeroTheCreatureNeverAndEveryHitFloats) {
    Open();
    struct Case {
        bool boss;
        int hp;
        int lost;
        const char* shown;
    };
    const Case cases[] = {{true, -2, 7, "-2"}, {true, 5, 0, "5"}, {false, -3, 4, "0"}, {false, 4, 1, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Numbers from the case before may still be floating. They are destroyed first so that the
        // list checked below holds only the new one.
        for (Engine::Transform* child : ui->GetTransform()->Children())
            if (child->GetSceneObject()->GetName() == "Damage Number")
                Engine::Object::Destroy(child->GetSceneObject());
        // A frame passes between destroying the old numbers and asking for a new one.
        Step();
        if (c.boss)
            ui->UpdateEnemyStatus(0.5f, c.hp, c.lost);
        else
            ui->UpdatePlayerStatus(0.5f, c.hp, c.lost);
        EXPECT_EQ(Text(c.boss ? "Enemy Hp" : "Player Hp"), c.shown);
        EXPECT_EQ(FloatingNumbers(), std::vector<std::string>{std::to_string(c.lost)});
    }
    // A floating number rises and goes.
    Engine::Transform* number = ui->GetTransform()->Children().back();
    const float startY = number->LocalPosition().y;
    // The last case was a hit on the creature, so the number starts at "Player Point", which the
    // scene puts at y = 200. The scene also sets _radius to 0, so no random offset disturbs the
    // exact comparison.
    EXPECT_EQ(startY, 200.0f) << "at the creature's point (no spread)";
    // The scene sets _animTime to 0.5 s. At 0.25 s the number is halfway and still there; after
    // another 0.35 s, 0.6 s in all, it must be gone.
    Run(0.25f);
    EXPECT_GT(number->LocalPosition().y, startY);
    Run(0.35f);
    EXPECT_TRUE(FloatingNumbers().empty());
}

// Finish is never launched here, so no fight is under way, and both taps must still reach the
// subscriber.
TEST_F(BattleUi, EveryTapReachesTheBattleListenersEvenOnesTheBattleIgnores) {
    Open();
    int taps = 0;
    ui->OnTapped.Subscribe(Engine::Delegate<void()>([&taps] { ++taps; }));
    ui->Tap();
    ui->Tap();
    EXPECT_EQ(taps, 2);
}

class WallTest : public TestSupport::EngineTest {};

TEST_F(WallTest, AnythingEnteringBreaksEveryRowAndAgainChangesNothing) {
    // The wall's trigger box is centred at z = -2 and 1 deep, so it spans z from -2.5 to -1.5. Row
    // 1 holds A and B side by side at y = 0.5, and row 2 holds C above them at 1.5. All parts
    // start kinematic. The runner waits at z = -10, outside the box; being kinematic and without
    // gravity, it moves only when the test moves it.
    nlohmann::json wall = nlohmann::json::parse(R"({"objects": [{"name": "Wall", "components": [
        {"type": "Engine::BoxCollider", "fields": {"center": [0, 2, -2], "size": [6, 4, 1], "isTrigger": true}},
        {"type": "Core::Battle::Wall", "fields": {"_rows": [{"ref": "row1"}, {"ref": "row2"}]}}],
      "children": [
        {"name": "Row 1", "components": [{"type": "Core::Battle::Row", "id": "row1",
            "fields": {"_wallParts": [{"ref": "a"}, {"ref": "b"}]}}],
         "children": [
           {"name": "A", "transform": {"localPosition": [-1, 0.5, 0]}, "components": [
             {"type": "Engine::BoxCollider"}, {"type": "Engine::Rigidbody", "id": "a", "fields": {"isKinematic": true}}]},
           {"name": "B", "transform": {"localPosition": [1, 0.5, 0]}, "components": [
             {"type": "Engine::BoxCollider"}, {"type": "Engine::Rigidbody", "id": "b", "fields": {"isKinematic": true}}]}]},
        {"name": "Row 2", "components": [{"type": "Core::Battle::Row", "id": "row2",
            "fields": {"_wallParts": [{"ref": "c"}]}}],
         "children": [
           {"name": "C", "transform": {"localPosition": [0, 1.5, 0]}, "components": [
             {"type": "Engine::BoxCollider"}, {"type": "Engine::Rigidbody", "id": "c", "fields": {"isKinematic": true}}]}]}]},
      {"name": "Runner", "transform": {"localPosition": [0, 1, -10]}, "components": [
        {"type": "Engine::BoxCollider", "fields": {"isTrigger": true}},
        {"type": "Engine::Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]}]})");
    {
        // The batch covers the whole build and ends with this block, before the first step.
        Engine::WakeBatch batch;
        Engine::SceneLoader::Build(wall, "wall.scene.json");
    }
    Step();
    std::vector<Engine::Rigidbody*> parts;
    Engine::SceneManager::Find("Wall")->GetComponentsInChildren(parts);
    // An assertion, because parts[2] is read further down. That is C, the last part in the
    // hierarchy.
    ASSERT_EQ(parts.size(), 3u);
    // Ten steps with the runner far away show that the parts do not come loose by themselves.
    Step(10);
    for (Engine::Rigidbody* p : parts)
        EXPECT_TRUE(p->IsKinematic()) << "at rest until something comes";
    const float restY = parts[2]->GetTransform()->Position().y;
    // Puts the runner in the middle of the trigger box, which is the entry that breaks the wall.
    Engine::SceneManager::Find("Runner")->GetTransform()->SetPosition({0, 1, -2});
    // Leaves time for C to fall a measurable distance after it is released.
    Step(30);
    for (Engine::Rigidbody* p : parts)
        EXPECT_FALSE(p->IsKinematic());
    EXPECT_LT(parts[2]->GetTransform()->Position().y, restY) << "the top row falls";
    // Takes the runner out and, after two steps, back in, so that the wall sees a second entry.
    // The parts must stay released and not turn kinematic again.
    Engine::SceneManager::Find("Runner")->GetTransform()->SetPosition({0, 1, -10});
    Step(2);
    Engine::SceneManager::Find("Runner")->GetTransform()->SetPosition({0, 1, -2});
    Step(2);
    for (Engine::Rigidbody* p : parts)
        EXPECT_FALSE(p->IsKinematic());
}

} // namespace
} // namespace BattleTest
