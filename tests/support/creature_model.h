// The creature's model as the levels build it, for worlds written in the tests: a body whose material takes the
// element textures, an animator, the transformation controllers, their delegator and its applier.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace TestSupport {

/// What the model carries besides its body: growing parts and effect groups, and the controllers' references.
struct CreatureModelOptions {
    std::string name = "Model";
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json meshElements = nlohmann::json::array();
    nlohmann::json vfxGroups = nlohmann::json::array();
    float animDuration = 0.4f;
};

inline nlohmann::json CreatureModel(const CreatureModelOptions& options = {}) {
    using nlohmann::json;
    json body{{"name", "Body"},
              {"components",
               {{{"type", "Engine::MeshRenderer"},
                 {"id", "bodyRenderer"},
                 {"fields", {{"_materials", {{{"asset", "materials/player/body.asset.json"}}}}}}}}}};
    json children = options.children;
    children.insert(children.begin(), body);
    const std::string ns = "Core::Player::Transformation::";
    return {
        {"name", options.name},
        {"components",
         {{{"type", "Engine::Animator"},
           {"id", "modelAnimator"},
           {"fields", {{"controller", {{"asset", "animators/player_run.asset.json"}}}}}},
          {{"type", ns + "TextureChanger"},
           {"fields", {{"_materialIndex", 0}, {"_playerRenderer", {{"ref", "bodyRenderer"}}}}}},
          {{"type", ns + "TextureTransformationController"}},
          {{"type", ns + "MeshTransformationController"},
           {"fields", {{"_meshTransformationElements", options.meshElements}}}},
          {{"type", ns + "VFXTranformationController"}, {"fields", {{"_vfxTransformationGroups", options.vfxGroups}}}},
          {{"type", ns + "AnimationTransformationController"},
           {"fields", {{"_animator", {{"ref", "modelAnimator"}}}, {"_animDuration", options.animDuration}}}},
          {{"type", ns + "PlayerTransformationDelegator"}},
          {{"type", ns + "PlayerTransformationApplier"}},
          {{"type", "Core::Player::Animation::PlayerAnimationSwitcher"},
           {"fields", {{"_playerAnimator", {{"ref", "modelAnimator"}}}}}}}},
        {"children", children}};
}

} // namespace TestSupport
