// Reading the game scene's parts.
#include "app/game_scene_parts.h"

#include "game_flow/art_style/level_art_style_changer.h"
#include "game_flow/levels/levels_aggregator.h"
#include "platform/engine/core/scene_object.h"

namespace App {

// Walks the roots in order and keeps the first levels sequence and the first style changer found,
// which may sit under different roots; what no root has keeps its default.
GameSceneParts GameSceneParts::Of(const std::vector<Engine::SceneObject*>& roots) {
    GameSceneParts parts;
    for (const Engine::SceneObject* root : roots) {
        if (!parts.levels)
            parts.levels =
                root->GetComponentInChildren<Core::LevelSystem::Definition::Receiver::LevelsAggregator>(true);
        // Once a changer is found, later roots are searched for levels alone, so a second changer
        // adds no styles.
        if (parts.hasChanger)
            continue;
        if (const auto* changer =
                root->GetComponentInChildren<Core::LevelSystem::ArtStyle::LevelArtStyleChanger>(true)) {
            parts.hasChanger = true;
            // Empty entries are dropped: A, empty, B gives A, B, so `styles` can be empty while
            // `hasChanger` is true.
            for (const auto& style : changer->StylesPriorityOrder())
                if (style)
                    parts.styles.push_back(style.Get());
        }
    }
    return parts;
}

} // namespace App
