// A small world for the track-motion tests, built from data as the levels are: the game states, the steering
// state, an empty level with its evolution bar, straight spline sections and the creature's root with its motion
// components, all injected by one resolver.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/resources.h"
#include "player/motion/movement_data.h"
#include "player/motion/player_motion_controller.h"
#include "support/content_fixture.h"
#include "support/creature_model.h"

namespace MotionTest {

using nlohmann::json;
namespace Motion = Core::Player::Motion;

/// A straight section from `from` to `to`; `drop` > 0 adds an extra spline that many units lower.
struct Section {
    Engine::Vector3 from;
    Engine::Vector3 to;
    // At 0 or below the section gets no extra spline, and so has no lower path.
    float drop = 0.0f;
};

// Makes the two nodes of a straight spline. A node's direction is stored as a point in the same
// space as its position, not as an offset. From z 0 to z 10 the handle is 3.33 long, so the two
// directions lie at z 3.33 and 13.33, the second beyond the end.
inline json StraightNodes(Engine::Vector3 from, Engine::Vector3 to) {
    const Engine::Vector3 handle = (to - from) * (1.0f / 3.0f);
    auto node = [](Engine::Vector3 p, Engine::Vector3 d) {
        return json{{"position", {p.x, p.y, p.z}}, {"direction", {d.x, d.y, d.z}}};
    };
    return json::array({node(from, from + handle), node(to, to + handle)});
}

// Base for tests that need a running creature. A test calls Build first, since the pointers below
// are null until then, and usually Launch and Run after it. To get a second world in the same
// test, reset the engine runtime and call Build again.
class MotionWorld : public TestSupport::ContentTest {
protected:
    /// Builds and wakes the world. `controllerFields` are the motion controller's serialized fields; `extra`
    /// objects join the world (their ids can be referred to from the fields); `playerComponents` and
    /// `playerChildren` join the creature's root.
    void Build(const std::vector<Section>& sections, json controllerFields = json::object(), json extra = json::array(),
               json playerComponents = json::array(), json playerChildren = json::array()) {
        // The spline objects and the detector's references to them are filled side by side, one
        // reference for each section in the order given, which is the order of the run.
        json splines = json::array(), refs = json::array();
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const Section& s = sections[i];
            // The index keeps the ids unique, as in main0 and extra0, so objects passed in must
            // not reuse them. Within this loop extra is the id string and hides the parameter of
            // that name.
            const std::string main = "main" + std::to_string(i), extra = "extra" + std::to_string(i);
            splines.push_back(
                {{"name", main},
                 {"id", main},
                 {"components",
                  {{{"type", "Spline::SplinePath"}, {"fields", {{"_nodes", StraightNodes(s.from, s.to)}}}}}}});
            json ref{{"SplineMain", {{"ref", main}}}};
            if (s.drop > 0.0f) {
                // Both ends are lowered by the same amount, so the extra spline runs parallel to
                // the main one. A drop of 2 puts it 2 units below.
                const Engine::Vector3 down{0.0f, -s.drop, 0.0f};
                splines.push_back({{"name", extra},
                                   {"id", extra},
                                   {"components",
                                    {{{"type", "Spline::SplinePath"},
                                      {"fields", {{"_nodes", StraightNodes(s.from + down, s.to + down)}}}}}}});
                ref["SplineExtra"] = {{"ref", extra}};
            }
            refs.push_back(ref);
        }
        // The root carries the motion components and the collider, while the model hangs under
        // Pivot, so the body can turn without turning the root. The body is kinematic and without
        // gravity, so the motion components place it and not the physics. The capsule reaches from
        // the root's height to 2 units above it.
        json player{{"name", "Player"},
                    {"id", "player"},
                    {"tag", "Player"},
                    {"layer", "Player"},
                    {"components",
                     {{{"type", "Core::Player::Motion::PlayerMotionController"}, {"fields", controllerFields}},
                      {{"type", "Core::Player::Motion::SplineMotionDetector"}, {"fields", {{"Splines", refs}}}},
                      {{"type", "Core::Player::Motion::StraightMover"}},
                      {{"type", "Core::Player::Motion::SidewaysMover"}},
                      {{"type", "Core::Player::Motion::PlayerTrajectoryRotator"}},
                      {{"type", "Core::Player::Motion::PlayerRotation"}},
                      {{"type", "Engine::CapsuleCollider"},
                       {"fields", {{"center", {0, 1, 0}}, {"radius", 0.5}, {"height", 2}, {"isTrigger", true}}}},
                      {{"type", "Engine::Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                      {{"type", "Core::Player::Evolution::PlayerEvolution"}}}},
                    {"children",
                     {{{"name", "Pivot"},
                       {"components", {{{"type", "Core::Player::Motion::PlayerMotionApplier"}}}},
                       {"children", json::array({TestSupport::CreatureModel()})}}}}};
        // Additions must be made before the world is put together below, because player is copied
        // into it and later changes would not arrive.
        for (json& component : playerComponents)
            player["components"].push_back(std::move(component));
        for (json& child : playerChildren)
            player["children"].push_back(std::move(child));
        json world{
            {"objects",
             {{{"name", "World"},
               {"components", {{{"type", "Corvane::DIFramework::Resolver"}}}},
               {"children",
                {{{"name", "States"}, {"components", {{{"type", "Core::Game::GameStateBehavior"}}}}},
                 {{"name", "Input"}, {"components", {{{"type", "Core::Player::Motion::MovementData"}}}}},
                 {{"name", "Level"},
                  {"components",
                   {{{"type", "Core::LevelSystem::Definition::LevelInfo"},
                     {"fields", {{"_defaultElements", levelDefaultElements}}}}}}},
                 {{"name", "Bar"}, {"components", {{{"type", "Core::Player::Evolution::EvolutionProgressBar"}}}}},
                 {{"name", "Track"}, {"children", splines}},
                 player}}}}}};
        // Extra objects become children of the object that holds the resolver, beside the level
        // and the track, and not separate roots.
        for (json& object : extra)
            world["objects"][0]["children"].push_back(std::move(object));
        Engine::SceneObject* root = Instantiate(std::move(world), "motion_world.template.json");
        // On failure this ends Build only, not the test that called it.
        ASSERT_NE(root, nullptr);
        states = root->GetComponentInChildren<Core::Game::GameStateBehavior>();
        movement = root->GetComponentInChildren<Motion::MovementData>();
        controller = root->GetComponentInChildren<Motion::PlayerMotionController>();
        detector = controller->Detector();
        playerRoot = controller->GetTransform();
        Step(); // the first frame runs the pending Start calls
    }

    // The state is switched first and then invoked. For the play state the run takes its first
    // step within this call, so distances expected by the tests include one step more than the
    // frames that follow.
    template <class TState>
    void Launch() {
        states->SwitchState<TState>();
        states->InvokeCurrentState();
    }

    /// Steps `seconds` of frames of `frameTime`.
    static void Run(float seconds, float frameTime = 1.0f / 60.0f) {
        // Rounds to the nearest whole frame. One second divided by a float sixtieth may come out
        // just under 60, and plain truncation would then lose a frame.
        Step(static_cast<int>(seconds / frameTime + 0.5f), frameTime);
    }

    /// The level's right elements, as asset references; set before `Build`.
    json levelDefaultElements = json::array({{{"asset", "data/elements/fire.asset.json"}}});

    // Found by Build and not owned here. Resetting the runtime ends the world they point into, so
    // they must not be used again until the next Build.
    Core::Game::GameStateBehavior* states = nullptr;
    Motion::MovementData* movement = nullptr;
    Motion::PlayerMotionController* controller = nullptr;
    Motion::SplineMotionDetector* detector = nullptr;
    Engine::Transform* playerRoot = nullptr;
};

} // namespace MotionTest
