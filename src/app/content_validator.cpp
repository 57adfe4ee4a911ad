// The content validator.
#include "app/content_validator.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/game_scene_parts.h"
#include "di/reporting/scene_check.h"
#include "game_flow/art_style/level_art_style.h"
#include "game_flow/levels/levels_aggregator.h"
#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "upgrade_levels/upgrade_characteristic_accordance.h"

namespace App {
namespace {

namespace fs = std::filesystem;

// Builds the content under a resources folder with the engine's own loaders, without letting it
// run, and turns what goes wrong into findings. Run prepares the engine, goes over the single
// files, then over scenes and levels together, and resets the engine at the end; all steps append
// to one list. Scenes are built before levels because a level's injected needs are looked up among
// them and the levels sequence comes from one of them. The rewards of that sequence then pay for
// the simulated purchases that test the upgrade tables. ValidateContent prints the list and turns
// it into an exit status.
constexpr const char* ProjectFile = "project.json";
constexpr const char* UpgradeTablesFile = "data/upgrade_characteristic_accordance.asset.json";

bool EndsWith(const std::string& text, const std::string& end) {
    // The sizes are compared first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// Every JSON file under the folder as a resource path, in name order.
std::vector<std::string> DataFiles(const fs::path& root) {
    // Walking a folder that cannot be read throws, which ValidateContent turns into status 2.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(fs::relative(entry.path(), root).generic_string());
    // The order of a directory walk is unspecified; sorting makes the findings come out in the
    // same order on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Empties the caller's list too, so no pointer to a destroyed object is left in it.
void DestroyAll(std::vector<Engine::SceneObject*>& roots) {
    for (Engine::SceneObject* root : roots)
        Engine::Object::DestroyImmediate(root);
    roots.clear();
}

/// The resolvers' report of the active scene, as findings on the components under `roots` whose needs would not
/// be met.
void CheckInjection(const std::string& file, const std::vector<Engine::SceneObject*>& roots,
                    std::vector<Finding>& out) {
    // The report covers the whole active scene, including scenes built earlier and kept, so its
    // lines are filtered by `roots` below to charge each finding to the file being checked.
    std::ostringstream report;
    if (Corvane::DIFramework::Reporting::CheckScene(Engine::SceneManager::GetActiveScene(), report))
        return;
    std::istringstream lines(report.str());
    std::string line, component;
    // A need's line does not say whose it is, so the last component line is remembered for the
    // lines under it. "  Foo on Root/Child (depth 1)" followed by "    Bar: NOT FOUND" becomes
    // "Foo needs Bar, found nowhere" at Root/Child.
    while (std::getline(lines, line)) {
        // "  Type on Path (depth N)[: NOT INJECTABLE]" names a component; "    Type: NOT FOUND" one of its needs.
        if (line.rfind("  ", 0) == 0 && line.rfind("    ", 0) != 0)
            component = line.substr(2);
        const bool notFound = line.find(": NOT FOUND") != std::string::npos;
        if (!notFound && line.find(": NOT INJECTABLE") == std::string::npos)
            continue;
        // The path lies between the first " on " and the last " (depth", so a path may itself hold
        // brackets. In "Foo on Root/Child (depth 1)" these are at 3 and 17, which gives 10
        // characters from position 7.
        const std::size_t on = component.find(" on "), depth = component.rfind(" (depth");
        const std::string path = on == std::string::npos ? "" : component.substr(on + 4, depth - on - 4);
        bool mine = false;
        // The added slash keeps a root named "Level" from claiming "Level2/Door".
        for (const Engine::SceneObject* root : roots)
            mine = mine || path == root->Path() || path.rfind(root->Path() + "/", 0) == 0;
        if (!mine)
            continue;
        const std::string type = component.substr(0, on);
        out.push_back({file, path, "injection",
                       notFound ? type + " needs " + line.substr(4, line.find(": NOT FOUND") - 4) + ", found nowhere"
                                : type + " cannot be injected"});
    }
}

} // namespace

std::vector<Finding> ContentValidator::Run() {
    std::vector<Finding> out;
    Engine::Debug::SetEchoToStandardError(false);
    // The root must be set before the project file is loaded, as that file is found through it.
    Engine::Resources::SetRoot(_folder);
    try {
        Engine::ProjectSettings::LoadFromResources(ProjectFile);
    } catch (const Engine::LoadError& e) {
        // Without the project there is no list of scenes to check, so this one finding is the
        // whole result.
        out.push_back({ProjectFile, "", "loads", e.what()});
        Engine::Runtime::Reset();
        return out;
    }
    {
        // Nothing is woken: every file is built, inspected and destroyed unrun.
        Engine::WakeBatch batch;
        LoadEveryFile(out);
        CheckScenesAndLevels(out);
    }
    // The block above has closed the wake batch before the engine is reset.
    Engine::Runtime::Reset();
    return out;
}

void ContentValidator::LoadEveryFile(std::vector<Finding>& out) {
    for (const std::string& file : DataFiles(_folder)) {
        if (file == ProjectFile || EndsWith(file, ".scene.json"))
            continue; // the project was read first; scenes are built with their checks
        // Declared outside the try so that it is destroyed on both paths; it is still empty when
        // loading or building throws.
        std::vector<Engine::SceneObject*> built;
        try {
            // The throwing load is used because its message becomes the finding. Loading is enough
            // for a plain asset, while a template is also built to show that its document makes
            // objects.
            Engine::Object* loaded = Engine::Resources::LoadOrThrow(file);
            if (const auto* t = Reflect::Cast<Engine::ObjectTemplate>(loaded))
                built = Engine::SceneLoader::Build(*t->Document(), file);
        } catch (const Engine::LoadError& e) {
            out.push_back({file, "", "loads", e.what()});
        }
        DestroyAll(built);
    }
}

void ContentValidator::CheckScenesAndLevels(std::vector<Finding>& out) {
    GameSceneParts game;
    std::vector<Engine::SceneObject*> gameScene;
    std::string gameSceneFile;
    // Scenes are built in their build order and kept, as the game keeps the bootstrap scene's global containers
    // alive under the scenes it loads; each is checked for what its own objects need.
    std::vector<Engine::SceneObject*> kept;
    for (const Engine::SceneEntry& scene : Engine::ProjectSettings::Current().Scenes()) {
        std::vector<Engine::SceneObject*> built;
        try {
            built = Engine::SceneLoader::Build(
                Engine::JsonFile::Read(Engine::Resources::FullPath(scene.path).string(), scene.path), scene.path);
        } catch (const Engine::LoadError& e) {
            // A scene that does not load is reported and left out, and the ones after it are still
            // checked, without whatever it would have provided.
            out.push_back({scene.path, "", "loads", e.what()});
            continue;
        }
        // At this point the active scene holds this scene and those built before it, so a need can
        // be met by an earlier scene but not by a later one.
        CheckInjection(scene.path, built, out);
        GameSceneParts parts = GameSceneParts::Of(built);
        // The first scene with a changer is taken; further ones are checked like any other scene
        // but do not replace it.
        if (parts.hasChanger && gameScene.empty()) {
            // The scene that dresses the levels is the one they load into.
            game = parts;
            // These pointers are also put in `kept`, which is the list that destroys them;
            // destroying this one as well would free them twice.
            gameScene = built;
            gameSceneFile = scene.path;
        }
        kept.insert(kept.end(), built.begin(), built.end());
    }
    if (gameScene.empty())
        out.push_back({ProjectFile, "", "levels", "no scene holds the level art style changer that levels load into"});

    // The levels of the sequence first, then any other level template (test levels), each checked once.
    const auto* levels = game.levels;
    std::vector<const Engine::ObjectTemplate*> templates;
    std::vector<int> rewards;
    if (levels) {
        for (int i = 0; i < levels->Count(); ++i) {
            const auto& entry = (*levels)[i];
            // Taken for each entry, even one without a level, so the list has one reward per place
            // in the sequence.
            rewards.push_back(entry.Reward());
            if (!entry.Instance())
                out.push_back({gameSceneFile, "", "levels", "sequence entry " + std::to_string(i) + " has no level"});
            else
                templates.push_back(entry.Instance());
            if (entry.BossHealth() <= 0 || entry.BossDamage() <= 0)
                out.push_back({gameSceneFile, "", "levels",
                               "sequence entry " + std::to_string(i) + " gives its boss no health or no damage"});
        }
        if (levels->Count() == 0)
            out.push_back({gameSceneFile, "", "levels", "the levels sequence is empty"});
    }
    // Reaches the levels that the sequence does not name. A file that yields no template is passed
    // over here.
    for (const std::string& file : DataFiles(_folder))
        if (file.rfind("templates/levels/", 0) == 0)
            if (const auto* t = Engine::Resources::Load<Engine::ObjectTemplate>(file))
                if (std::find(templates.begin(), templates.end(), t) == templates.end())
                    templates.push_back(t);
    // The sequence may name the same level several times, and those repeats are still in
    // `templates`; the set lets each through once.
    std::set<const Engine::ObjectTemplate*> checked;
    for (const Engine::ObjectTemplate* t : templates) {
        if (!checked.insert(t).second)
            continue;
        std::vector<Engine::SceneObject*> built;
        try {
            built = Engine::SceneLoader::Build(*t->Document(), t->File());
        } catch (const Engine::LoadError& e) {
            // A level's file is read when it is first built, so a damaged one has usually been named by the pass
            // over every file already.
            const Finding finding{t->File(), "", "loads", e.what()};
            if (std::find(out.begin(), out.end(), finding) == out.end())
                out.push_back(finding);
            continue;
        }
        if (!built.empty()) {
            // Without the game scene each need that it would meet would be reported as missing, so
            // the injection check is left out and the missing scene stands as its own finding. The
            // first root is taken as the level.
            if (!gameScene.empty())
                CheckInjection(t->File(), {built.front()}, out);
            LevelCheck(t->File(), built.front()).Check(game.styles, out);
        }
        // Each level is gone before the next is built, so one level cannot meet another's needs.
        DestroyAll(built);
    }
    // The scenes had to last until the final level was checked against them. The rewards were
    // copied out as numbers and remain usable below.
    DestroyAll(kept);

    if (const auto* tables =
            Engine::Resources::Load<Core::Upgrades::UpgradeCharacteristicAccordance>(UpgradeTablesFile))
        CheckUpgradeTables(*tables, rewards, UpgradeTablesFile, out);
    else
        out.push_back({UpgradeTablesFile, "", "loads", "no upgrade tables"});
}

void ContentValidator::CheckUpgradeTables(const Core::Upgrades::UpgradeCharacteristicAccordance& tables,
                                          const std::vector<int>& rewards, const std::string& file,
                                          std::vector<Finding>& out) {
    // Brings health and damage into one shape so that the rules are written once. The two lists
    // run in parallel: index k holds the value and the price of level k, and entry 0 is where the
    // player starts.
    struct Table {
        const char* name;
        std::vector<int> values, costs;
    };
    Table health{"AccordanceHealth", {}, {}}, damage{"AccordanceDamage", {}, {}};
    for (const auto& e : tables.AccordanceHealth) {
        health.values.push_back(e.BasicHealth);
        health.costs.push_back(e.UpgradeCost);
    }
    for (const auto& e : tables.AccordanceDamage) {
        damage.values.push_back(e.BasicDamage);
        damage.costs.push_back(e.UpgradeCost);
    }
    bool sound = true;
    for (const Table* t : {&health, &damage}) {
        // The size is made signed before the subtraction, so an empty table gives -1, which the
        // message shows as 0, instead of wrapping. A table of 31 entries offers 30 levels and just
        // passes.
        const int levels = static_cast<int>(t->values.size()) - 1;
        if (levels < MinUpgradeLevels) {
            out.push_back({file, t->name, "upgrade tables",
                           std::to_string(std::max(levels, 0)) + " levels; at least " +
                               std::to_string(MinUpgradeLevels) + " are needed"});
            sound = false;
        }
        for (std::size_t k = 1; k < t->values.size(); ++k) {
            // Values must rise strictly, while prices may stay equal: 100 then 100 passes, 100
            // then 90 does not. Entry 0 has no price check of its own, as it is not bought. The
            // loop stops at a table's first break, so each table yields at most one such finding.
            if (t->values[k] <= t->values[k - 1] || t->costs[k] < t->costs[k - 1] || t->costs[k] <= 0) {
                out.push_back({file, std::string(t->name) + "/" + std::to_string(k), "upgrade tables",
                               "each level must give more than the one before for a positive price no lower"});
                sound = false;
                break;
            }
        }
    }
    // The simulation relies on sound tables: the `size() - 2` below would wrap for a table of
    // fewer than two entries. With no rewards there would be no coins to spend.
    if (!sound || rewards.empty())
        return;
    // The player of the rule: wins each level in turn, then buys the cheaper next upgrade (health on a tie) for
    // as long as the coins last. The top entry is never reached as a level: n entries give n - 2 purchases.
    long long coins = 0;
    std::size_t boughtHealth = 0, boughtDamage = 0;
    // A table of 31 entries gives 29 purchases to make here.
    const std::size_t allHealth = health.costs.size() - 2, allDamage = damage.costs.size() - 2;
    for (int pass = 0; pass < MaxPassesToBuyEveryUpgrade; ++pass)
        for (int reward : rewards) {
            // The first pass pays the plain reward and each later pass adds the bonus once more:
            // on the third pass a reward of 50 pays 50 plus twice the bonus. The cast makes the
            // product 64 bits wide before it is added.
            coins += reward + static_cast<long long>(pass) *
                                  Core::LevelSystem::Definition::Receiver::LevelsIterator::LoopRewardBonus;
            for (;;) {
                const bool canHealth = boughtHealth < allHealth, canDamage = boughtDamage < allDamage;
                // All upgrades are bought within the allowed passes, so the rule holds and nothing
                // is reported.
                if (!canHealth && !canDamage)
                    return;
                // With k upgrades bought, the next one is entry k + 1, since entry 0 is the start.
                // A finished table gets the placeholder 0, which the choice below does not use.
                const int priceHealth = canHealth ? health.costs[boughtHealth + 1] : 0;
                const int priceDamage = canDamage ? damage.costs[boughtDamage + 1] : 0;
                // At prices 100 and 100 health is taken, at 120 and 100 damage. Once one table is
                // used up, the other is taken whatever its price.
                const bool takeHealth = canHealth && (!canDamage || priceHealth <= priceDamage);
                const int price = takeHealth ? priceHealth : priceDamage;
                // The choice is already the cheaper one, so nothing else can be afforded either.
                // The coins left over carry on to the next level's reward.
                if (price > coins)
                    break;
                coins -= price;
                ++(takeHealth ? boughtHealth : boughtDamage);
            }
        }
    // Reached when the passes have run out with upgrades still unbought; the counts show how far
    // the rewards fell short.
    out.push_back({file, "", "upgrade tables",
                   "a player who wins every level has bought " + std::to_string(boughtHealth) + " of " +
                       std::to_string(allHealth) + " health and " + std::to_string(boughtDamage) + " of " +
                       std::to_string(allDamage) + " damage upgrades after " +
                       std::to_string(MaxPassesToBuyEveryUpgrade) + " passes of the levels sequence"});
}

int ValidateContent(const std::string& resourcesFolder, std::ostream& out, std::ostream& err) {
    std::vector<Finding> findings;
    try {
        findings = ContentValidator(resourcesFolder).Run();
    } catch (const std::exception& e) {
        // Load errors that the validator catches are findings; what arrives here stopped the check
        // itself, such as a folder that cannot be walked. Run was left before its own reset, so
        // the engine is reset here, and status 2 keeps this apart from content with findings.
        err << "evorun: --validate-content: " << e.what() << '\n';
        Engine::Runtime::Reset();
        return 2;
    }
    for (const Finding& f : findings)
        out << FormatFinding(f) << '\n';
    if (findings.empty()) {
        out << "The content is clean.\n";
        return 0;
    }
    out << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
    return 1;
}

} // namespace App
