// Colliders, rigid bodies, trigger messages and overlap queries.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// Runs small scenes through fixed physics steps and checks trigger messages, overlap queries and
// body motion. Recorder components write the messages they receive through this pointer, which the
// fixture aims at its own trace for the length of a test. A test places objects, steps, and
// compares the trace; between phases it clears the trace so that later checks see new messages
// alone. Queries return colliders directly and need no recorder. Where a test loops over cases, it
// resets the engine or destroys its objects so that one case cannot touch the next.
TestSupport::Trace* trace = nullptr;

// Writes the receiver's name first and the other object's second, so "Gate enter Player" is the
// message that Gate got. It needs the trace pointer to be set whenever a message can arrive.
class TriggerRecorder : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override {
        trace->Add(GetSceneObject()->GetName() + " enter " + other->GetSceneObject()->GetName());
    }
    void OnTriggerExit(Collider* other) override {
        trace->Add(GetSceneObject()->GetName() + " exit " + other->GetSceneObject()->GetName());
    }
};

// Fails on entering, to show that one bad receiver does not cost the others their message.
class ThrowingReceiver : public Behaviour {
public:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

class Pusher : public Behaviour {
public:
    float force = 0.0f;
    // Pushes along the object's own up axis, read anew in each fixed step, so a turned object is
    // pushed sideways in the world. Without a body it does nothing.
    void FixedUpdate() override {
        if (auto* body = GetComponent<Rigidbody>())
            body->AddForce(GetTransform()->Up() * force);
    }
};

class PhysicsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace = &_trace;
    }
    // The base tear-down comes first, while the pointer is still valid, so a recorder called
    // during it would not write through null.
    void TearDown() override {
        EngineTest::TearDown();
        trace = nullptr;
    }

    /// Fixed steps of 0.02 s, one per frame.
    static void Steps(int n) { Step(n, 0.02f); }

    // Makes an object with a box collider of default size, one unit wide, so its faces lie 0.5
    // from the given position. Pass false for record when the test looks at queries and not at
    // messages.
    static SceneObject* Box(const std::string& name, Vector3 at, bool trigger, bool record = true) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
        if (record)
            o->AddComponent<TriggerRecorder>();
        return o;
    }
    // Adds a body that is moved by its transform and not by forces. Trigger messages need a body
    // on at least one side, so most trigger tests call this for the moving object.
    static Rigidbody* Kinematic(SceneObject* o) {
        auto* body = o->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }

    TestSupport::Trace _trace;
};

TEST_F(PhysicsTest, KinematicBodyEntersAndLeavesTriggerOncePerOverlap) {
    SceneObject* gate = Box("Gate", {0, 0, 0}, true);
    SceneObject* player = Box("Player", {-5, 0, 0}, false);
    Kinematic(player);
    Steps(2);
    // At x = -5 the two unit boxes are far apart, so nothing has been sent yet.
    EXPECT_TRUE(_trace.Entries().empty());

    // The centres are 0.5 apart and the half widths add up to 1, so the boxes overlap. The next
    // move, to 0.5, keeps them overlapping and must not send a second enter.
    player->GetTransform()->SetPosition({-0.5f, 0, 0});
    Steps(3);
    player->GetTransform()->SetPosition({0.5f, 0, 0});
    Steps(3);
    // Both sides hear of the overlap, and the comparison fixes the order too: the trigger's
    // message comes first.
    EXPECT_EQ(_trace.Entries(), (std::vector<std::string>{"Gate enter Player", "Player enter Gate"}));

    _trace.Clear();
    player->GetTransform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(_trace.Entries(), (std::vector<std::string>{"Gate exit Player", "Player exit Gate"}));
    (void)gate;
}

// A capsule of radius 0.6 beside a box 6 wide: gaps of a few tenths are not touches, the smallest overlap is.
TEST_F(PhysicsTest, ACapsuleBesideAWideBoxTouchesItOnlyWhenTheyOverlap) {
    struct Case {
        float gap; ///< between the capsule's side and the box's; negative overlaps
        bool touches;
    };
    for (const float yaw : {0.0f, -30.0f})
        for (const Case c : {Case{0.45f, false}, Case{0.1f, false}, Case{-0.05f, true}}) {
            SCOPED_TRACE(testing::Message() << "gap " << c.gap << ", yaw " << yaw);
            // Runs the base set-up again before each case builds its own Block and Player.
            EngineTest::SetUp();
            const Quaternion turn = Quaternion::Euler(0, yaw, 0);
            SceneObject* block = Box("Block", {0, 0, 0}, true);
            block->GetComponent<BoxCollider>()->SetSize({6, 1.2f, 1.2f});
            block->GetComponent<BoxCollider>()->SetCenter({0, 0.6f, 0});
            block->GetTransform()->SetRotation(turn);
            SceneObject* player = SceneObject::Create("Player");
            // Half the box's width, the capsule's radius and the gap give the distance: 3 + 0.6 +
            // 0.45 = 4.05. Turning the offset by the same yaw as the box keeps the gap the same at
            // both angles.
            player->GetTransform()->SetPosition(turn * Vector3{3.0f + 0.6f + c.gap, 0, 0});
            player->GetTransform()->SetRotation(turn);
            auto* capsule = player->AddComponent<CapsuleCollider>();
            // The capsule reaches from y = -0.1 to 2.1, with its straight side between 0.5 and
            // 1.5. That side faces the box, which spans 0 to 1.2, so the sideways gap alone
            // decides the touch.
            capsule->SetCenter({0, 1, 0});
            capsule->SetRadius(0.6f);
            capsule->SetHeight(2.2f);
            player->AddComponent<TriggerRecorder>();
            Kinematic(player);
            _trace.Clear();
            Steps(2);
            EXPECT_EQ(!_trace.Entries().empty(), c.touches);
            // A query of the capsule's size at the same place draws the same line.
            const auto found = Physics::OverlapSphere(turn * Vector3{3.0f + 0.6f + c.gap, 0.6f, 0}, 0.6f);
            // Counts just the block's collider, because the sphere lies on the player's capsule
            // and finds that as well.
            EXPECT_EQ(std::count(found.begin(), found.end(), block->GetComponent<BoxCollider>()), c.touches ? 1 : 0);
        }
}

TEST_F(PhysicsTest, RoundShapesEnterATriggerOnlyOnceTheyReallyTouchIt) {
    // A unit box trigger at the origin (faces at x = 0.5) and a body of radius 0.6 beside it: a gap of a few
    // centimetres, well inside the radius that the physics keeps around round shapes, must not count as a touch.
    struct Case {
        const char* shape;
        float centreX;
        bool touches;
    };
    // The touching distance is 0.5 + 0.6 = 1.1, so a centre at 1.15 leaves a gap of 0.05 and one
    // at 1.05 overlaps by the same amount.
    const Case cases[] = {
        {"capsule", 1.15f, false}, {"capsule", 1.05f, true}, {"sphere", 1.15f, false}, {"sphere", 1.05f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " at " + std::to_string(c.centreX));
        _trace.Clear();
        SceneObject* pit = Box("Pit", {0, 0, 0}, true);
        SceneObject* creature = SceneObject::Create("Creature");
        creature->GetTransform()->SetPosition({c.centreX, 0, 0});
        if (std::string(c.shape) == "capsule") {
            auto* capsule = creature->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.6f);
            capsule->SetHeight(2.2f);
        } else {
            creature->AddComponent<SphereCollider>()->SetRadius(0.6f);
        }
        Kinematic(creature);
        Steps(2);
        EXPECT_EQ(!_trace.Entries().empty(), c.touches);
        Object::Destroy(pit);
        Object::Destroy(creature);
        // A step after destroying both objects lets the world settle without them before the next
        // case places its pair at the same spot.
        Steps(1);
    }
}

TEST_F(PhysicsTest, AThrowingTriggerMessageIsReportedAndTheOtherReceiversStillGetTheirs) {
    SceneObject* gate = SceneObject::Create("Gate");
    gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
    // Added before the recorder on the same object, so that the exception comes from a receiver
    // with another one beside it.
    gate->AddComponent<ThrowingReceiver>();
    gate->AddComponent<TriggerRecorder>();
    SceneObject* player = Box("Player", {0, 0, 0}, false);
    Kinematic(player);
    Steps(1);
    EXPECT_EQ(_trace.Entries().size(), 2u) << "the recorder beside the thrower and the other side";
    auto errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // A search limited to position 0 is a starts-with test; the text after the bracket is left
    // open.
    EXPECT_EQ(errors[0].rfind("Unhandled exception in OnTriggerEnter of Gate (", 0), 0u) << errors[0];
}

TEST_F(PhysicsTest, NoMessagesWithoutARigidBody) {
    Box("Gate", {0, 0, 0}, true);
    // Both are triggers and neither has a body, so even a full overlap stays silent.
    SceneObject* mover = Box("Mover", {-5, 0, 0}, true);
    Steps(1);
    mover->GetTransform()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_TRUE(_trace.Entries().empty());
}

TEST_F(PhysicsTest, ChildColliderOfABodyCountsAsHavingOne) {
    Box("Gate", {0, 0, 0}, true, true);
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform()->SetPosition({-5, 0, 0});
    Kinematic(root);
    SceneObject* child = Box("Child", {-5, 0, 0}, false);
    // Parenting keeps the child's world position, so its local offset is zero and moving the root
    // to the origin carries it into the gate.
    child->GetTransform()->SetParent(root->GetTransform());
    Steps(1);
    root->GetTransform()->SetPosition({0, 0, 0});
    Steps(1);
    // Messages name the object that holds the collider, Child, and not Root, which holds the body.
    EXPECT_EQ(_trace.Entries(), (std::vector<std::string>{"Gate enter Child", "Child enter Gate"}));
}

TEST_F(PhysicsTest, DisablingAColliderInsideATriggerSendsNoExitAndEnablingEntersAgain) {
    SceneObject* spikes = Box("Spikes", {0, 0, 0}, true);
    SceneObject* player = Box("Player", {0, 0, 0}, false);
    Kinematic(player);
    auto* deadly = spikes->GetComponent<BoxCollider>();
    Steps(1);
    // Makes sure the overlap has begun, as the silence checked below would mean nothing otherwise.
    ASSERT_EQ(_trace.Entries().size(), 2u);

    _trace.Clear();
    // Neither side hears an exit, so code that tracks who is inside by enter and exit messages
    // cannot rely on one here.
    deadly->SetEnabled(false);
    Steps(3);
    EXPECT_TRUE(_trace.Entries().empty());

    _trace.Clear();
    // Nothing has moved, yet the overlap counts as new and both sides are told again.
    deadly->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(_trace.Entries(), (std::vector<std::string>{"Spikes enter Player", "Player enter Spikes"}));
}

TEST_F(PhysicsTest, ADisabledColliderNeverEntersAndDeactivatedOrDestroyedOnesLeaveWithoutExit) {
    SceneObject* off = Box("Off", {0, 0, 0}, true);
    // Disabled before the first step, so it has never taken part in an overlap; Off is absent from
    // the trace below although it lies on the player.
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    SceneObject* on = Box("On", {0, 0, 0}, true);
    SceneObject* player = Box("Player", {0, 0, 0}, false);
    Kinematic(player);
    Steps(2);
    EXPECT_EQ(_trace.Entries(), (std::vector<std::string>{"On enter Player", "Player enter On"}));

    _trace.Clear();
    // Switches off the whole object and not just its collider, with the same silent result.
    on->SetActive(false);
    Steps(1);
    EXPECT_TRUE(_trace.Entries().empty());

    SceneObject* doomed = Box("Doomed", {0, 0, 0}, true);
    Steps(1);
    // On is inactive and Off is disabled by now, so these two entries belong to Doomed and Player.
    EXPECT_EQ(_trace.Entries().size(), 2u) << "both sides entered";
    _trace.Clear();
    Engine::Object::Destroy(doomed);
    Steps(2);
    EXPECT_TRUE(_trace.Entries().empty());

    // The one inside goes too: the trigger hears nothing either.
    Box("Again", {0, 0, 0}, true);
    // Lets Player enter the new trigger first; those messages are cleared so that only a reaction
    // to its deactivation could show.
    Steps(1);
    _trace.Clear();
    player->SetActive(false);
    Steps(2);
    EXPECT_TRUE(_trace.Entries().empty());
}

TEST_F(PhysicsTest, LayersThatDoNotCollideSendNothing) {
    PhysicsSettings settings;
    settings.SetLayerCollision(3, 8, false);
    // Put in place before any object exists, so the layer pair is already excluded when the first
    // contact is looked for.
    Physics::SetSettings(settings);
    SceneObject* gate = Box("Gate", {0, 0, 0}, true);
    gate->SetLayer(3);
    SceneObject* player = Box("Player", {0, 0, 0}, false);
    player->SetLayer(8);
    Kinematic(player);
    // The control case: it lies in the same place, but on layer 4, which still collides with the
    // gate's layer 3. Player and Other overlap too and send nothing to each other, since neither
    // is a trigger.
    SceneObject* other = Box("Other", {0, 0, 0}, false);
    other->SetLayer(4);
    Kinematic(other);
    Steps(2);
    EXPECT_EQ(_trace.Entries(), (std::vector<std::string>{"Gate enter Other", "Other enter Gate"}));
}

TEST_F(PhysicsTest, OverlapBoxFillsAOneElementBufferAndHonoursMaskAndRotation) {
    SceneObject* bridge = Box("Bridge", {0, 0, 0}, false, false);
    bridge->SetLayer(6);
    SceneObject* road = Box("Road", {0.2f, 0, 0}, false, false);
    road->SetLayer(2);
    std::array<Collider*, 1> one{};

    // Two colliders lie in the box, but the result is capped by the buffer's single element. The
    // query spans y from 0 to 3, as its second argument holds half extents, and both boxes reach
    // up to 0.5.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}, one), 1);
    EXPECT_NE(one[0], nullptr);
    // The mask has one bit per layer: 1 << 6 selects layer 6, where Bridge is, which settles which
    // collider fills the single slot.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}, one, Quaternion::Identity(), 1 << 6), 1);
    EXPECT_EQ(one[0], bridge->GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}, one, Quaternion::Identity(), 1 << 7), 0);
    // The version that returns a container has no such cap and finds both.
    EXPECT_EQ(Physics::OverlapBox({0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}).size(), 2u);

    // A long thin box misses the bridge lying flat but reaches it once turned upright.
    Vector3 thin{3.0f, 0.05f, 0.05f};
    // Lying flat, the box stays between y = 3.05 and 3.15, far above the bridge's top at 0.5.
    // Turned by 90 degrees about z, its half length of 3 points down and reaches y = 0.1.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 3.1f, 0}, thin, one, Quaternion::Identity(), 1 << 6), 0);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 3.1f, 0}, thin, one, Quaternion::Euler(0, 0, 90), 1 << 6), 1);

    // Queries see a collider where its transform is now, without waiting for a step.
    bridge->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}, one, Quaternion::Identity(), 1 << 6), 0);
}

TEST_F(PhysicsTest, OverlapSphereFindsCollidersWithinItsRadius) {
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform()->SetPosition({3, 0, 0});
    target->AddComponent<SphereCollider>()->SetRadius(0.5f);
    target->SetLayer(9);
    struct Case {
        float radius;
        int mask;
        std::size_t found;
    };
    // The near side of the target is at 3 - 0.5 = 2.5, so 2.4 falls short and 2.6 reaches it. A
    // mask of -1 has all bits set and accepts any layer.
    for (Case c : {Case{2.4f, -1, 0}, Case{2.6f, -1, 1}, Case{2.6f, 1 << 9, 1}, Case{2.6f, 1 << 1, 0}})
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, c.radius, c.mask).size(), c.found) << c.radius << " " << c.mask;

    // Scale applies to the collider: the radius becomes 1 and the near side moves to 2, within
    // reach of 2.1, which would have been too short before.
    target->GetTransform()->SetLocalScale({2, 2, 2});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.1f).size(), 1u);
}

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndStopsOnTheGround) {
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetTransform()->SetPosition({0, 10, 0});
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    SceneObject* ground = SceneObject::Create("Ground");
    // With a height of 1 the top surface lies exactly at y = 0.
    ground->GetTransform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});

    // Fifty steps are one second, in which free fall covers half of 9.81, about 4.9 units. The
    // tolerance leaves room for the error of stepping in 0.02 s pieces.
    Steps(50);
    EXPECT_NEAR(ball->GetTransform()->Position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 0.1f);

    Steps(150);
    // At rest, the centre is one sphere radius, 0.5, above the ground.
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, DetachedBodyPushedAlongItsUpKeepsItsWorldPlacement) {
    SceneObject* bucket = SceneObject::Create("Bucket");
    bucket->GetTransform()->SetPosition({10, 2, 0});
    // A quarter turn about z points the bucket's up axis along negative x, so the stone's local
    // offset of one up puts it at x = 9 in the world.
    bucket->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
    SceneObject* stone = SceneObject::Create("Stone", bucket);
    stone->GetTransform()->SetLocalPosition({0, 1, 0});
    stone->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* body = Kinematic(stone);
    auto* pusher = stone->AddComponent<Pusher>();
    Steps(3);
    Vector3 before = stone->GetTransform()->Position();
    EXPECT_NEAR(before.x, 9.0f, 1e-4f);

    // Without a parent, the stone must keep both its place and its turn: the pusher uses its up
    // axis, so a lost rotation would send it upward instead of along negative x.
    stone->GetTransform()->SetParent(nullptr);
    // Gravity would pull y down and hide whether the push is purely sideways.
    body->SetUseGravity(false);
    body->SetIsKinematic(false);
    pusher->force = 10.0f;
    Vector3 detached = stone->GetTransform()->Position();
    EXPECT_NEAR(Vector3::Distance(detached, before), 0.0f, 1e-4f);

    Steps(50);
    Vector3 after = stone->GetTransform()->Position();
    EXPECT_LT(after.x, before.x - 4.0f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyHoldsUntilSwitchedToDynamic) {
    SceneObject* brick = SceneObject::Create("Brick");
    brick->GetTransform()->SetPosition({0, 5, 0});
    brick->AddComponent<BoxCollider>();
    auto* body = Kinematic(brick);
    // Has no effect on a kinematic body, and is not saved up either: once switched to dynamic, the
    // brick falls and does not shoot upward.
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(25);
    EXPECT_FLOAT_EQ(brick->GetTransform()->Position().y, 5.0f);

    body->SetIsKinematic(false);
    // Half a second of free fall covers about 1.2 units, from 5 to roughly 3.8.
    Steps(25);
    EXPECT_LT(brick->GetTransform()->Position().y, 4.0f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float expected;
    };
    // With mass 2 and a step of 0.02 s, a push of 10 gives 10 / 2 * 0.02 = 0.1 as a force, 10 *
    // 0.02 = 0.2 as an acceleration, 10 / 2 = 5 as an impulse and the full 10 as a velocity
    // change.
    for (Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f}, Case{ForceMode::Impulse, 5.0f},
                   Case{ForceMode::VelocityChange, 10.0f}}) {
        Engine::Runtime::Reset();
        SceneObject* o = SceneObject::Create("Body");
        o->AddComponent<CapsuleCollider>();
        auto* body = o->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
    }
}

// Colliders are placed again only when something of theirs changed; each kind of change below moves a collider
// that queries have already seen, and the next query finds it at its new place.
TEST_F(PhysicsTest, AColliderIsFoundWhereverAChangeOfItsOwnOrOfAParentPutsIt) {
    struct Change {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture; they get the
        // objects as arguments because these are built anew for each case.
        void (*apply)(SceneObject* holder, SceneObject* target, SceneObject* elsewhere);
    };
    const Change changes[] = {
        {"its position",
         [](SceneObject*, SceneObject* t, SceneObject*) {
             t->GetTransform()->SetLocalPosition({10, 0, 0});
         }},
        {"its parent's position",
         [](SceneObject* h, SceneObject*, SceneObject*) {
             h->GetTransform()->SetPosition({10, 0, 0});
         }},
        {"its parent's rotation",
         [](SceneObject* h, SceneObject*, SceneObject*) {
             // Turning the holder swings the target from the z axis onto the x axis, about 1.4
             // away from where it was.
             h->GetTransform()->Rotate({0, 90, 0});
         }},
        {"its parent's scale",
         [](SceneObject* h, SceneObject*, SceneObject*) {
             // The offset of 1 grows to 10 and the radius from 0.25 to 2.5, so the near side at z
             // = 7.5 is well clear of the old place.
             h->GetTransform()->SetLocalScale({10, 10, 10});
         }},
        {"a new parent",
         [](SceneObject*, SceneObject* t, SceneObject* e) { t->GetTransform()->SetParent(e->GetTransform(), false); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Engine::Runtime::Reset();
        // The target sits 1 ahead of its holder, on the z axis; "elsewhere" is 10 along x.
        SceneObject* holder = SceneObject::Create("Holder");
        SceneObject* elsewhere = SceneObject::Create("Elsewhere");
        // The z of -1 cancels the target's local z of 1, which is kept when it changes parent, so
        // it lands at (10, 0, 0).
        elsewhere->GetTransform()->SetPosition({10, 0, -1});
        SceneObject* target = SceneObject::Create("Target", holder);
        target->GetTransform()->SetLocalPosition({0, 0, 1});
        target->AddComponent<SphereCollider>()->SetRadius(0.25f);
        // Steps and queries before the change, so that the collider has been placed once and a
        // stale position would be noticed.
        Steps(2);
        ASSERT_EQ(Physics::OverlapSphere({0, 0, 1}, 0.5f).size(), 1u);

        c.apply(holder, target, elsewhere);
        const Vector3 now = target->GetTransform()->Position();
        Steps(1);
        // Checking the old place as well catches a collider that was left behind.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 1}, 0.5f).size(), 0u);
        EXPECT_EQ(Physics::OverlapSphere(now, 0.5f).size(), 1u);
    }
}

} // namespace
