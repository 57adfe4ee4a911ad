// The level listing.
#include "app/level_listing.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/game_scene_parts.h"
#include "app/level_check.h"
#include "boss_stats/enemy.h"
#include "game_flow/art_style/level_art_style.h"
#include "game_flow/art_style/level_art_style_changer.h"
#include "game_flow/levels/level_info.h"
#include "game_flow/levels/levels_aggregator.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"

namespace App {
namespace {

// Takes the roots as Build returned them; an empty list, as after a failed load, does nothing.
void DestroyAll(const std::vector<Engine::SceneObject*>& roots) {
    for (Engine::SceneObject* root : roots)
        Engine::Object::DestroyImmediate(root);
}

/// "meadow" for "data/art_styles/meadow.asset.json"; levels past the fixed table take turns.
std::string StyleOf(int levelNumber, const std::vector<const Core::Data::LevelArtStyle*>& styles) {
    const int index = Core::LevelSystem::ArtStyle::LevelArtStyleChanger::FixedStyleIndex(levelNumber);
    if (index < 0)
        return "rotating";
    // Tested before indexing, so a table entry beyond the loaded styles is shown and not read:
    // index 7 with five styles gives "style 7 (missing)".
    if (index >= static_cast<int>(styles.size()))
        return "style " + std::to_string(index) + " (missing)";
    // The name is cut at its first dot because removing one extension would leave "meadow.asset".
    // A name without a dot is kept whole, as substr accepts npos as its length.
    std::string stem = std::filesystem::path(styles[static_cast<std::size_t>(index)]->ResourcePath()).filename();
    return stem.substr(0, stem.find('.'));
}

/// The listing of the levels of a built game scene.
void List(const GameSceneParts& game, std::ostream& out) {
    // The column widths here match the format string below; change them together.
    out << "level  file                                      length  boss hp/damage/every   reward  style     "
           "objects\n";
    for (int i = 0; i < game.levels->Count(); ++i) {
        const auto& entry = (*game.levels)[i];
        const Engine::ObjectTemplate* level = entry.Instance();
        std::string objects = "(no level)";
        // These zeros are printed as they are when the level is missing, does not load or has no
        // boss.
        float length = 0, every = 0;
        if (level) {
            std::vector<Engine::SceneObject*> built;
            // The error is caught for each level, so one broken file becomes a note in its own row
            // and the rest are still listed.
            try {
                built = Engine::SceneLoader::Build(*level->Document(), level->File());
            } catch (const Engine::LoadError& e) {
                objects = std::string("(does not load: ") + e.what() + ")";
            }
            if (!built.empty()) {
                // The check is used for its measurements alone; no rule is run. It points into the
                // built objects, so it has to go out of scope before DestroyAll.
                const LevelCheck check(level->File(), built.front());
                length = check.Length();
                objects.clear();
                for (const auto& [kind, count] : check.ObjectsByKind())
                    objects += (objects.empty() ? "" : ", ") + kind + " " + std::to_string(count);
                if (const auto* info = built.front()->GetComponent<Core::LevelSystem::Definition::LevelInfo>())
                    if (info->Boss())
                        every = info->Boss()->AttackDelay();
            }
            DestroyAll(built);
        }
        // The fixed columns go through the buffer, where snprintf would cut an overlong row. The
        // object list has no bound, so it is streamed separately.
        char line[256];
        std::snprintf(line, sizeof line, "%5d  %-40s %6.1f  %5d/%4d/%4.2f s  %7d  %-8s  ", i + 1,
                      level ? level->File().c_str() : "-", static_cast<double>(length), entry.BossHealth(),
                      entry.BossDamage(), static_cast<double>(every), entry.Reward(),
                      StyleOf(i + 1, game.styles).c_str());
        out << line << objects << '\n';
    }
}

} // namespace

int ListLevels(const std::string& resourcesFolder, std::ostream& out, std::ostream& err) {
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Resources::SetRoot(resourcesFolder);
    // The status stays at failure until a listing has been printed, so an early load error and a
    // project without levels both return 2.
    int status = 2;
    try {
        Engine::ProjectSettings::LoadFromResources();
        // The batch spans all the builds and destructions below and ends with the try block,
        // before the runtime is reset.
        Engine::WakeBatch batch;
        for (const Engine::SceneEntry& scene : Engine::ProjectSettings::Current().Scenes()) {
            const std::vector<Engine::SceneObject*> built = Engine::SceneLoader::Build(
                Engine::JsonFile::Read(Engine::Resources::FullPath(scene.path).string(), scene.path), scene.path);
            const GameSceneParts game = GameSceneParts::Of(built);
            // Only the first scene with a levels sequence is listed; later ones are still built
            // and destroyed.
            if (game.levels && status != 0) {
                List(game, out);
                status = 0;
            }
            // The scene parts were drawn from these objects, so they are destroyed only after the
            // listing.
            DestroyAll(built);
        }
        if (status != 0)
            err << "evorun: --list-levels: no scene holds a levels sequence\n";
    } catch (const Engine::LoadError& e) {
        err << "evorun: --list-levels: " << e.what() << '\n';
    }
    // Reached after a load error as well, so the runtime is reset on both paths.
    Engine::Runtime::Reset();
    return status;
}

} // namespace App
