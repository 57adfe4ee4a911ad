// The real game scene run headless: the current level is loaded, numbered, its boss scaled and its art style applied.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using nlohmann::json;

// The game scene after the run: the component fields of every object, by path and type.
struct Dump {
    std::map<std::string, std::vector<json>> byPath;

    explicit Dump(const json& dump) {
        for (const auto& o : dump["scenes"][0]["objects"])
            for (const auto& c : o["components"])
                byPath[o["path"].get<std::string>() + "|" + c["type"].get<std::string>()].push_back(c["fields"]);
    }
    json Fields(const std::string& path, const std::string& type) const {
        auto it = byPath.find(path + "|" + type);
        return it == byPath.end() ? json() : it->second.front();
    }
    /// The material paths of every mesh renderer under `prefix`, by object path.
    std::map<std::string, std::vector<std::string>> Materials(const std::string& prefix) const {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& [key, list] : byPath) {
            const auto bar = key.find('|');
            if (key.substr(bar + 1) != "Engine::MeshRenderer" || key.rfind(prefix, 0) != 0)
                continue;
            for (const auto& m : list.front()["_materials"])
                out[key.substr(0, bar)].push_back(m.value("asset", ""));
        }
        return out;
    }
};

// Sequence of resources/data/levels_sequence.asset.json: thirty levels, the first three rewarding 100, 150, 200 (plus
// 250 a pass) with bosses of health 300, 450, 612 and damage 25, 35, 44. The last entry (health 760, damage 46) adds
// trunc(float(loops * 46) * 0.7) damage and trunc(float(loops * 760) * 1.4) health.
struct Case {
    const char* what;
    std::vector<std::string> prefs;
    const char* levelObject;
    int levelNumber;
    int reward;
    int bossHp;
    int bossDamage;
    const char* style;
};

TEST(LevelsScenario, TheGameSceneLoadsTheSavedLevelScalesItsBossAndDressesItInItsStyle) {
    const Case cases[] = {
        {"fresh install", {}, "Level 1", 1, 100, 300, 25, "meadow"},
        // Position 2 of the second pass: level 33, health 612 + 1064, damage 44 + 32.
        {"second pass",
         {"--pref", "LevelNumber=i:2", "--pref", "LevelsLoop=i:1"},
         "Level 3",
         33,
         450,
         1676,
         76,
         "meadow"},
        // Level 63 is past the fixed table: a fresh install's first rotated style is style 0; bonuses come on top.
        {"third pass with bonuses",
         {"--pref", "LevelNumber=i:2", "--pref", "LevelsLoop=i:2", "--pref", "EnemyBonusHP=i:4", "--pref",
          "EnemyBonusDamage=i:1"},
         "Level 3",
         63,
         700,
         612 + 4 + 2128,
         44 + 1 + 64,
         "volcano"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvorunTest::TempDirectory dir;
        std::vector<std::string> args{"--headless", "--seconds", "2", "--dump-scene", "out.json"};
        args.insert(args.end(), c.prefs.begin(), c.prefs.end());
        AppTest::Outcome run = AppTest::RunEvorun(args, dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("GameState: Prestart"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        EXPECT_NE(
            run.output.find("Level number: " + std::to_string(c.levelNumber) + ", reward: " + std::to_string(c.reward)),
            std::string::npos);

        Dump dump(AppTest::ReadJson(dir / "out.json"));
        const std::string level = c.levelObject;
        EXPECT_EQ(dump.Fields(level, "Core::LevelSystem::Definition::LevelInfo")["_levelNumber"], c.levelNumber);
        const json boss = dump.Fields(level + "/Boss", "Core::Battle::Enemy");
        EXPECT_EQ(boss["_maxHp"], c.bossHp);
        EXPECT_EQ(boss["_damage"], c.bossDamage);

        const auto materials = dump.Materials(level + "/");
        int roads = 0, bridges = 0, water = 0;
        const std::string style = std::string("materials/art_styles/") + c.style + "/";
        for (const auto& [path, list] : materials) {
            SCOPED_TRACE(path);
            // The creature wears its own skin, the elements their own colours, the track objects their danger
            // colours and the battle (boss, wall, arena) its own, not the environment's style.
            bool own = false;
            for (const char* part : {"/Player/", "/Elements/", "/Track Objects/", "/Boss/", "/Wall/", "/Arena/"})
                own = own || path.rfind(level + part, 0) == 0;
            if (own)
                continue;
            ASSERT_FALSE(list.empty());
            for (const auto& m : list)
                EXPECT_EQ(m.rfind(style, 0), 0u) << m;
            if (path.find("/Track/") != std::string::npos) {
                ++roads;
                EXPECT_EQ(list.size(), 1u);
            } else if (path.find("/Bridges/") != std::string::npos) {
                ++bridges;
                EXPECT_EQ(list.size(), 2u);
                EXPECT_EQ(list[0], style + "bridgeWall.asset.json");
            } else if (path == level + "/Water") {
                ++water;
                EXPECT_EQ(list[0], style + "water.asset.json");
            }
        }
        EXPECT_GE(roads, 12) << "three renderers per road piece";
        EXPECT_EQ(bridges, 3);
        EXPECT_EQ(water, 1);
    }
}

TEST(LevelsScenario, ALevelsElementSlotsHoldTheirElementsOnceItStartsAndNoPlaceholderIsLeft) {
    // The sixth level places all its elements in slots under "Elements"; "Level Tools" lists them for its spawner.
    const json level = AppTest::ReadJson(std::filesystem::path(EVORUN_SOURCE_DIR) /
                                         "resources/templates/levels/level_06.template.json")["objects"][0];
    json group, list;
    for (const json& child : level["children"]) {
        if (child["name"] == "Elements")
            group = child;
        if (child["name"] == "Level Tools")
            list = child["components"][0]["fields"]["_elementsToSpawn"];
    }
    std::vector<std::pair<std::string, json>> slots; // the element asset and the place of each slot
    for (const json& slot : group["children"])
        slots.emplace_back(list[slot["components"][0]["fields"]["_elementMapIndex"].get<int>()]["asset"],
                           slot["transform"]["localPosition"]);
    ASSERT_GE(slots.size(), 10u);

    EvorunTest::TempDirectory dir;
    AppTest::Outcome run = AppTest::RunEvorun(
        {"--headless", "--seconds", "4", "--pref", "LevelNumber=i:5", "--dump-scene", "out.json"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::vector<std::pair<std::string, json>> found;
    const json dump = AppTest::ReadJson(dir / "out.json");
    for (const json& o : dump["scenes"][0]["objects"]) {
        json element, position;
        for (const json& c : o["components"]) {
            EXPECT_NE(c["type"], "Core::LevelEditorTools::ElementIndexer") << o["path"];
            if (c["type"] == "Core::TrackObjects::PickableElement")
                element = c["fields"]["_element"]["asset"];
            if (c["type"] == "Engine::Transform")
                position = c["fields"]["localPosition"];
        }
        if (o["path"].get<std::string>().rfind("Level 6/Elements/", 0) == 0 && !element.is_null())
            found.emplace_back(element, position);
    }
    ASSERT_EQ(found.size(), slots.size());
    for (const auto& [asset, at] : slots) {
        SCOPED_TRACE(asset + " at " + at.dump());
        bool there = false;
        for (const auto& [element, position] : found)
            there = there || (element == asset && std::fabs(position["x"].get<float>() - at[0].get<float>()) < 1e-3f &&
                              std::fabs(position["z"].get<float>() - at[2].get<float>()) < 1e-3f);
        EXPECT_TRUE(there);
    }
}

} // namespace
