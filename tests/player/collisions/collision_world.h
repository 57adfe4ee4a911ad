// A track for the contact tests: the motion world's creature with its collider and splash, on one straight
// section with a lower path, and track objects copied from the shipped templates.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "player/collisions/player_collider.h"
#include "player/motion/motion_world.h"

namespace CollisionTest {

using namespace MotionTest;
using Reason = Core::Game::LoseGameState::LoseReason;
namespace Collisions = Core::Player::Collisions;

/// A box volume across the track at `z` carrying `components` (type names, no fields).
inline json Volume(const std::string& name, float z, std::vector<json> components) {
    json list =
        json::array({{{"type", "Engine::BoxCollider"}, {"fields", {{"size", {6, 3, 0.5}}, {"isTrigger", true}}}}});
    for (json& c : components)
        list.push_back(std::move(c));
    return {{"name", name}, {"transform", {{"localPosition", {0, 1, z}}}}, {"components", list}};
}

/// The first object of a shipped template (`folder` under templates/), at `z` on the track's centre line.
inline json TrackTemplate(const std::string& kind, float z = 0.0f, const std::string& folder = "track") {
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/templates/" + folder + "/" + kind + ".template.json");
    json object = json::parse(in)["objects"][0];
    object["transform"]["localPosition"] = {0.0f, 0.0f, z};
    return object;
}

/// Gives the file-local ids and references of a copied template a prefix, so that two copies share a file.
inline void PrefixIds(json& node, const std::string& prefix) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items())
            if ((key == "id" || key == "ref") && value.is_string())
                value = prefix + value.get<std::string>();
            else
                PrefixIds(value, prefix);
    } else if (node.is_array()) {
        for (json& item : node)
            PrefixIds(item, prefix);
    }
}

class PlayerCollisions : public MotionWorld {
protected:
    /// `objects` join the pickup sounds and the level check; the level's right element is fire.
    void BuildWith(json objects) {
        objects.push_back(TrackTemplate("audio_pickable_elements", 0.0f, "effects"));
        objects.push_back(
            {{"name", "Level Check"}, {"components", {{{"type", "Core::TrackObjects::CheckingCorrectedElements"}}}}});
        levelDefaultElements = json::array({{{"asset", "data/elements/fire.asset.json"}}});
        Build({{{0, 0, 0}, {0, 0, 100}, 1.5f}}, json::object(), std::move(objects),
              json::array({{{"type", "Core::Player::Collisions::PlayerCollider"}}}),
              json::array({TrackTemplate("water_splash")}));
        collider = playerRoot->GetSceneObject()->GetComponent<Collisions::PlayerCollider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_TRUE(collider->GetEnabled()) << testing::PrintToString(log.Messages());
        evolution = playerRoot->GetSceneObject()->GetComponent<Core::Player::Evolution::PlayerEvolution>();
        evolution->ApplyTransformations();
        rightPicks = wrongPicks = 0;
        evolution->PickedDefaultElement += [this] { ++rightPicks; };
        evolution->PickedWrongElement += [this] { ++wrongPicks; };
    }

    /// Entries in the evolution window.
    int WindowCount() const {
        int count = 0;
        for (const auto& entry : evolution->Buffer()->Entries())
            count += entry ? 1 : 0;
        return count;
    }

    bool Lost() const { return states->IsCurrentState<Core::Game::LoseGameState>(); }
    Reason LoseReason() const {
        Core::Game::LoseGameState* lose = nullptr;
        return states->TryFindState(lose) ? lose->Reason : Reason::None;
    }

    Collisions::PlayerCollider* collider = nullptr;
    Core::Player::Evolution::PlayerEvolution* evolution = nullptr;
    int rightPicks = 0;
    int wrongPicks = 0;
};

} // namespace CollisionTest
