// A small world for the track-object tests: the game states, a creature stand-in tagged "Player" with a
// kinematic trigger capsule, and copies of the shipped track-object templates, all under one resolver.
#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "support/engine_fixture.h"

namespace TrackTest {

using nlohmann::json;

/// The first object of a shipped track-object template, placed at `position`.
inline json TrackObject(const std::string& kind, Engine::Vector3 position = {}) {
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/templates/track/" + kind + ".template.json");
    json object = json::parse(in)["objects"][0];
    object["transform"]["localPosition"] = {position.x, position.y, position.z};
    return object;
}

/// Sets `fields` on every component of `type` in the object and its children.
inline void Override(json& object, const std::string& type, const json& fields) {
    if (object.contains("components"))
        for (json& component : object["components"])
            if (component["type"] == type)
                component["fields"].update(fields);
    if (object.contains("children"))
        for (json& child : object["children"])
            Override(child, type, fields);
}

class TrackWorld : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(EVORUN_SOURCE_DIR "/resources");
        Engine::ProjectSettings::LoadFromResources();
    }

    /// Builds and wakes the world with `objects` beside the creature stand-in at `playerAt`.
    void Build(json objects, Engine::Vector3 playerAt = {0, 0, -100}) {
        json creature{{"name", "Player"},
                      {"tag", "Player"},
                      {"layer", "Player"},
                      {"transform", {{"localPosition", {playerAt.x, playerAt.y, playerAt.z}}}},
                      {"components",
                       {{{"type", "Engine::CapsuleCollider"},
                         {"fields", {{"center", {0, 1, 0}}, {"radius", 0.5}, {"height", 2}, {"isTrigger", true}}}},
                        {{"type", "Engine::Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}}}}};
        json children = json::array(
            {{{"name", "States"}, {"components", {{{"type", "Core::Game::GameStateBehavior"}}}}}, creature});
        for (json& object : objects)
            children.push_back(std::move(object));
        json world{{"objects",
                    {{{"name", "World"},
                      {"components", {{{"type", "Corvane::DIFramework::Resolver"}}}},
                      {"children", children}}}}};
        auto* original = Engine::Object::New<Engine::ObjectTemplate>(std::make_shared<const json>(std::move(world)),
                                                                     "track_world.template.json");
        root = Engine::Instantiate(original);
        ASSERT_NE(root, nullptr) << testing::PrintToString(log.Messages());
        states = root->GetComponentInChildren<Core::Game::GameStateBehavior>();
        player = root->GetTransform()->Find("Player");
        Step(); // the first frame runs the pending Start calls
    }

    /// Steps `seconds` of frames of `frameTime`.
    static void Run(float seconds, float frameTime = 1.0f / 60.0f) {
        Step(static_cast<int>(seconds / frameTime + 0.5f), frameTime);
    }

    bool Lost() const { return states->IsCurrentState<Core::Game::LoseGameState>(); }
    Core::Game::LoseGameState::LoseReason LoseReason() const {
        Core::Game::LoseGameState* lose = nullptr;
        return states->TryFindState(lose) ? lose->Reason : Core::Game::LoseGameState::LoseReason::None;
    }

    Engine::SceneObject* root = nullptr;
    Core::Game::GameStateBehavior* states = nullptr;
    Engine::Transform* player = nullptr;
};

} // namespace TrackTest
