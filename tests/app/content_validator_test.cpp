// The content checks: each level rule on a small level damaged the way the rule is there to catch, the upgrade
// tables' rules, the whole validator on a damaged copy of the shipped content, and the level listing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/content_validator.h"
#include "app/level_check.h"
#include "game_flow/art_style/level_art_style.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/object.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "run_evorun.h"
#include "support/content_fixture.h"
#include "support/temp_directory.h"
#include "upgrade_levels/upgrade_characteristic_accordance.h"

namespace {

using App::Finding;
using nlohmann::json;

// The handle end is stored as a point in the same coordinates as the position, not as an offset:
// Node(0, 30, 3) has its position at z 30 and its direction at z 33.
json Node(float x, float z, float handle) {
    return {{"position", {x, 0, z}}, {"direction", {x, 0, z + handle}}};
}

// The id serves as both name and reference target. Child finds a section by its name and the
// player's spline list refers to it by its id, so a section rebuilt under the same id still fits
// into the level without touching the player.
json Section(const char* id, float x, float z0, float z1) {
    return {
        {"name", id},
        {"id", id},
        {"components", {{{"type", "Spline::SplinePath"}, {"fields", {{"_nodes", {Node(x, z0, 3), Node(x, z1, 3)}}}}}}}};
}

// The components go in as a JSON array, even when there is one, which is why callers wrap a single
// component in an extra pair of braces.
json At(const char* name, float x, float z, json components) {
    return {{"name", name}, {"transform", {{"localPosition", {x, 0, z}}}}, {"components", std::move(components)}};
}

// Width runs along x and depth along z, centred on the object: a Box(6, 1) placed at x 1.5 covers
// x from -1.5 to 4.5.
json Box(float width, float depth) {
    return {{"type", "Engine::BoxCollider"}, {"fields", {{"size", {width, 1, depth}}, {"isTrigger", true}}}};
}

/// A straight level of two sections 30 units each along +z, the road 6 wide: a fire on the left lane, a gate, the
/// normalizer 8 and the finish 3 before the end, a 15-degree road piece, water, and the boss 8 beyond the end.
json CleanLevel() {
    // One value serves both as the level's default element and as the element of the fire on the
    // track, so the two match and the level has a right element to pick.
    const json fire = {{"asset", "data/elements/fire.asset.json"}};
    // The refs "s1", "s2", "boss" and "water" must match the ids given further down the tree. The
    // order under Track Objects matters as well: the tests reach the gate as child 0 and the
    // finish as child 2. The capsule radius of 0.6 makes the creature 1.2 wide, the width the open
    // path cases are measured against.
    return {{"objects",
             {{{"name", "Level"},
               {"components",
                {{{"type", "Core::LevelSystem::Definition::LevelInfo"},
                  {"fields",
                   {{"_boss", {{"ref", "boss"}}},
                    {"_defaultElements", {fire}},
                    {"_artComponents", {{"WaterRenderer", {{"ref", "water"}}}}}}}}}},
               {"children",
                {Section("s1", 0, 0, 30),
                 Section("s2", 0, 30, 60),
                 {{"name", "Player"},
                  {"components",
                   {{{"type", "Core::Player::Motion::SplineMotionDetector"},
                     {"fields", {{"Splines", {{{"SplineMain", {{"ref", "s1"}}}}, {{"SplineMain", {{"ref", "s2"}}}}}}}}},
                    {{"type", "Core::Player::Motion::SidewaysMover"}, {"fields", {{"_trackWidth", 6}}}},
                    {{"type", "Engine::CapsuleCollider"}, {"fields", {{"radius", 0.6}}}}}}},
                 {{"name", "Track Objects"},
                  {"children",
                   {At("Gate", 2, 20, {{{"type", "Core::TrackObjects::GateMultiplicationElements"}}}),
                    At("Normalizer", 0, 52, {{{"type", "Core::TrackObjects::PlayerNormalizerTrigger"}}}),
                    At("Finish", 0, 57, {{{"type", "Core::TrackObjects::FinishTrigger"}}})}}},
                 {{"name", "Elements"},
                  {"children",
                   {At("Fire", -2, 10,
                       {{{"type", "Core::TrackObjects::PickableElement"}, {"fields", {{"_element", fire}}}}})}}},
                 {{"name", "Road"},
                  {"components",
                   {{{"type", "Core::LevelEnvironment::ArtRoad"}, {"fields", {{"_roadAngel", "Degree15"}}}}}}},
                 {{"name", "Water"}, {"components", {{{"type", "Engine::MeshRenderer"}, {"id", "water"}}}}},
                 At("Boss", 0, 68, {{{"type", "Core::Battle::Enemy"}, {"id", "boss"}}}),
                 {{"name", "Final Game"}, {"components", {{{"type", "Core::Battle::FinalGame"}}}}}}}}}}};
}

// Looks through the direct children of the first root object and returns a reference into the
// document, so that a damage function edits the level in place.
json& Child(json& level, const std::string& name) {
    for (json& c : level["objects"][0]["children"])
        if (c["name"] == name)
            return c;
    // A name that is not there throws instead of leaving the level undamaged, so a renamed child
    // shows up as a failure in the test that uses it.
    throw std::out_of_range(name);
}

// Appending keeps the gate, the normalizer and the finish at the indices 0, 1 and 2 that other
// damage functions rely on.
void AddTrackObject(json& level, json object) {
    Child(level, "Track Objects")["children"].push_back(std::move(object));
}

/// The fire left as a slot for element `index` of a spawner that lists the fire alone.
void SlotTheFire(json& level, int index) {
    json& elements = Child(level, "Elements");
    // The spawner sits on the parent and the slot on its child. With a list of one element, index
    // 0 names the fire and index 1 points past the end.
    elements["components"] = {{{"type", "Core::LevelEditorTools::LevelElementsSpawner"},
                               {"fields", {{"_elementsToSpawn", {{{"asset", "data/elements/fire.asset.json"}}}}}}}};
    // The pickable fire is replaced by a slot at the same spot, so the slot is the one thing left
    // that can supply the level's right element.
    elements["children"] = {
        At("Slot", -2, 10,
           {{{"type", "Core::LevelEditorTools::ElementIndexer"}, {"fields", {{"_elementMapIndex", index}}}}})};
}

// Tests shape a JSON level, then hand it to Rules, which builds it, checks it and destroys it
// again. A test that needs the live objects afterwards, for counts or length, has to build the
// level a second time itself.
class LevelCheckTest : public TestSupport::ContentTest {
protected:
    /// The rules the level breaks, checked against the shipped meadow style and `extraStyles`.
    std::multiset<std::string> Rules(const json& document, std::vector<Finding>* findings = nullptr) {
        std::vector<Finding> out;
        // Opened before the build and held until the function returns, so the batch spans the
        // building, the check and the destruction of the objects.
        Engine::WakeBatch batch;
        std::vector<Engine::SceneObject*> roots = Engine::SceneLoader::Build(document, "level.json");
        // The meadow style takes index 0, so the first of the extra styles is number 1 in the
        // messages.
        std::vector<const Core::Data::LevelArtStyle*> styles{
            Engine::Resources::Load<Core::Data::LevelArtStyle>("data/art_styles/meadow.asset.json")};
        styles.insert(styles.end(), extraStyles.begin(), extraStyles.end());
        // The file name is made from the root's name, which turns the clean level's root into
        // "Level.json", the name the damage test expects in each finding.
        App::LevelCheck(roots.front()->GetName() + ".json", roots.front()).Check(styles, out);
        // The objects go only after the check has run over them; from here on the function works
        // with the collected findings alone.
        for (auto* root : roots)
            Engine::Object::DestroyImmediate(root);
        // A multiset keeps repeats, so a rule broken three times differs from the same rule broken
        // once.
        std::multiset<std::string> rules;
        for (const Finding& f : out)
            rules.insert(f.rule);
        if (findings)
            *findings = out;
        return rules;
    }

    // Filled by a test before it calls Rules; left empty, the level is checked against the meadow
    // style alone.
    std::vector<const Core::Data::LevelArtStyle*> extraStyles;
};

TEST_F(LevelCheckTest, ACleanLevelPassesEveryRule) {
    std::vector<Finding> findings;
    // The message after << is evaluated only when the expectation fails, and then there is a
    // finding, so front() is not called on an empty vector.
    EXPECT_TRUE(Rules(CleanLevel(), &findings).empty()) << App::FormatFinding(findings.front());
}

// The rules are compared for equality, so a case fails when its rule stays silent and also when
// the damage sets off another rule or the same one twice. The slot case expects two: its index has
// no element, and without that fire the level has no right element on the track.
TEST_F(LevelCheckTest, EachDamageIsCaughtByItsRuleAlone) {
    struct Case {
        const char* what;
        std::function<void(json&)> damage;
        std::multiset<std::string> rules;
    };
    // Each damage is kept narrow so that the other rules still hold. The moved second section, for
    // instance, runs from 32 to 62: it opens a gap after 30 but still has the normalizer at 52 and
    // the finish at 57 on it.
    const Case cases[] = {
        {"the second section starts 2 units past the first one's end",
         [](json& l) { Child(l, "s2") = Section("s2", 0, 32, 62); },
         {"continuous track"}},
        {"the finish stands before the normalizer",
         [](json& l) {
             // Child 2 is the finish. It moves from z 57 to 40, ahead of the normalizer at 52.
             Child(l, "Track Objects")["children"][2]["transform"]["localPosition"] = {0, 0, 40};
         },
         {"finish after the normalizer"}},
        {"no finish", [](json& l) { Child(l, "Track Objects")["children"].erase(2); }, {"finish after the normalizer"}},
        {"the boss stands far beyond the track",
         [](json& l) {
             // The track ends at z 60, so the boss now stands 90 units beyond it instead of 8.
             Child(l, "Boss")["transform"]["localPosition"] = {0, 0, 150};
         },
         {"reachable boss arena"}},
        {"the boss stands on the track",
         [](json& l) {
             // At z 40 the boss is inside the second section, which runs from 30 to 60.
             Child(l, "Boss")["transform"]["localPosition"] = {0, 0, 40};
         },
         {"reachable boss arena"}},
        {"spikes as wide as the road",
         [](json& l) {
             // Centred on a road that runs from x -3 to 3, a box 6 wide leaves no gap on either
             // side.
             AddTrackObject(l, At("Spikes", 0, 30, {Box(6, 1), {{"type", "Core::TrackObjects::Spikes"}}}));
         },
         {"open path"}},
        {"a pit on the left and a rock on the right leave less than the creature's width",
         [](json& l) {
             // The pit covers x from -3 to 0 and the rock, of radius 1 around 1.6, from 0.6 to
             // 2.6. The gaps left are 0.6 in the middle and 0.4 at the right edge, both narrower
             // than the creature's 1.2.
             AddTrackObject(l, At("Pit", -1.5f, 40, {Box(3, 2), {{"type", "Core::TrackObjects::DeathTrigger"}}}));
             AddTrackObject(l, At("Rock", 1.6f, 40,
                                  {{{"type", "Engine::SphereCollider"}, {"fields", {{"radius", 1.0}}}},
                                   {{"type", "Core::TrackObjects::RockDeathCollider"}}}));
         },
         {"open path"}},
        {"the only fire lies beside the road",
         [](json& l) {
             // The road's edge is at x 3, so a fire at x 5 cannot count as an element on the
             // track.
             Child(l, "Elements")["children"][0]["transform"]["localPosition"] = {5, 0, 10};
         },
         {"right elements on the track"}},
        {"no gate", [](json& l) { Child(l, "Track Objects")["children"].erase(0); }, {"multiplier gate"}},
        {"the fire's slot asks for a second element of a list of one",
         [](json& l) { SlotTheFire(l, 1); },
         {"element slots", "right elements on the track"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so one damage does not carry over into the next.
        json level = CleanLevel();
        c.damage(level);
        std::vector<Finding> findings;
        EXPECT_EQ(Rules(level, &findings), c.rules);
        for (const Finding& f : findings)
            EXPECT_EQ(f.file, "Level.json") << App::FormatFinding(f);
    }
}

TEST_F(LevelCheckTest, ASlotCountsAsTheElementItsSpawnerPutsThere) {
    json level = CleanLevel();
    SlotTheFire(level, 0);
    std::vector<Finding> findings;
    EXPECT_TRUE(Rules(level, &findings).empty()) << App::FormatFinding(findings.front());
    Engine::WakeBatch batch;
    auto roots = Engine::SceneLoader::Build(level, "level.json");
    // The whole map is compared, so it also shows that the normalizer, the finish and the boss are
    // not counted as kinds.
    EXPECT_EQ(App::LevelCheck("level.json", roots.front()).ObjectsByKind(),
              (std::map<std::string, int>{{"fire", 1}, {"gate", 1}}));
    for (auto* root : roots)
        Engine::Object::DestroyImmediate(root);
}

TEST_F(LevelCheckTest, ObstaclesThatLeaveRoomForTheCreatureAreNotFindings) {
    // Spikes over the right half leave 1.5 units on the left: the creature is 1.2 wide. A wall across the whole
    // road beside it, out at 7, is no obstacle.
    json level = CleanLevel();
    AddTrackObject(level, At("Spikes", 1.5f, 30, {Box(6, 1), {{"type", "Core::TrackObjects::Spikes"}}}));
    // This box covers x from 7 to 13 while the road ends at 3. It spans as much as the spikes that
    // close the road in the damage test, so only its position keeps it from being a finding.
    AddTrackObject(level, At("Wall", 10, 35, {Box(6, 1), {{"type", "Core::TrackObjects::DeathTrigger"}}}));
    EXPECT_TRUE(Rules(level).empty());
}

TEST_F(LevelCheckTest, AStyleWithoutTheMaterialsOfTheLevelsPiecesIsNamed) {
    // A new style has no materials set, so each kind of piece in the level that needs one gives a
    // finding.
    auto* empty = Engine::Object::New<Core::Data::LevelArtStyle>();
    extraStyles = {empty};
    std::vector<Finding> findings;
    const auto rules = Rules(CleanLevel(), &findings);
    // The 15-degree road, its border and the water; the meadow style has them all.
    EXPECT_EQ(rules, (std::multiset<std::string>{"art styles cover the roads", "art styles cover the roads",
                                                 "art styles cover the roads"}));
    // Stops the test here when nothing was found, since the next lines index the first finding.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].object, "Level/Road");
    EXPECT_NE(findings[0].message.find("art style 1 has no material for the 15 degree road"), std::string::npos)
        << findings[0].message;
}

TEST_F(LevelCheckTest, ObjectsAreCountedByKind) {
    json level = CleanLevel();
    AddTrackObject(level, At("Spikes 4", 1.5f, 30, {Box(6, 1), {{"type", "Core::TrackObjects::Spikes"}}}));
    // It has no components, so only its name can give the kind: "Treasure Key 5" is counted as
    // "treasure key", without the number and in lower case.
    AddTrackObject(level, At("Treasure Key 5", 0, 35, json::array()));
    Engine::WakeBatch batch;
    auto roots = Engine::SceneLoader::Build(level, "level.json");
    const App::LevelCheck check("level.json", roots.front());
    // Two sections of 30 units each, compared with a small tolerance because the length is a
    // floating-point value.
    EXPECT_NEAR(check.Length(), 60.0f, 0.01f);
    EXPECT_EQ(check.ObjectsByKind(),
              (std::map<std::string, int>{{"fire", 1}, {"gate", 1}, {"spikes", 1}, {"treasure key", 1}}));
    for (auto* root : roots)
        Engine::Object::DestroyImmediate(root);
}

/// Tables of `n` entries: value k * 10 + 100, cost `cost(k)`.
Core::Upgrades::UpgradeCharacteristicAccordance* Tables(int n, const std::function<int(int)>& cost) {
    auto* tables = Engine::Object::New<Core::Upgrades::UpgradeCharacteristicAccordance>();
    for (int k = 0; k < n; ++k) {
        Core::Upgrades::AccordanceUpgradeHealth h;
        h.BasicHealth = 100 + 10 * k;
        // The first entry is the starting value and costs nothing, whatever the cost function
        // says; cost is called from k = 1 on. A table of 31 entries therefore holds 30 paid
        // upgrades.
        h.UpgradeCost = k == 0 ? 0 : cost(k);
        tables->AccordanceHealth.push_back(h);
        Core::Upgrades::AccordanceUpgradeDamage d;
        // Damage rises by 1 an entry, from 10 at the start to 40 in a table of 31, and takes the
        // same price as the health entry of the same index.
        d.BasicDamage = 10 + k;
        d.UpgradeCost = h.UpgradeCost;
        tables->AccordanceDamage.push_back(d);
    }
    return tables;
}

TEST_F(LevelCheckTest, UpgradeTablesNeedThirtyLevelsOfRisingValuesAtPricesAPlayerReaches) {
    // Thirty levels paying 1000 coins each: 30 000 a pass, 37 500 the next.
    const std::vector<int> rewards(30, 1000);
    struct Case {
        const char* what;
        Core::Upgrades::UpgradeCharacteristicAccordance* tables;
        // The number of findings expected, over both tables together.
        std::size_t findings;
    };
    auto* falling = Tables(31, [](int k) { return 100 * k; });
    // Entry 7 drops from 17 to 1, below the 16 of entry 6. Entry 8, at 18, is again above the one
    // before it, so the dip gives one finding and not two.
    falling->AccordanceDamage[7].BasicDamage = 1;
    // Thirty upgrades need 31 entries, so tables of 27 fall four short and give one finding each.
    // At a flat 7000, the 30 upgrades cost 210 000 a table and 420 000 for both. In the last case
    // entries 29 and 30 cost 3 000 000 each, in both tables, yet a single finding is expected.
    const Case cases[] = {
        {"31 entries at rising prices", Tables(31, [](int k) { return 100 * k; }), 0},
        {"the dearest reached after eight passes", Tables(31, [](int) { return 7000; }), 0},
        {"each table four entries short", Tables(27, [](int k) { return 100 * k; }), 2},
        {"a damage value below the one before", falling, 1},
        {"a top price beyond eight passes", Tables(31, [](int k) { return k >= 29 ? 3000000 : 100; }), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Finding> out;
        App::ContentValidator::CheckUpgradeTables(*c.tables, rewards, "tables.json", out);
        EXPECT_EQ(out.size(), c.findings) << (out.empty() ? "" : App::FormatFinding(out.front()));
        for (const Finding& f : out)
            EXPECT_EQ(f.rule, "upgrade tables");
    }
}

/// A copy of the shipped resources for damaging.
class ShippedCopy {
public:
    // The copy goes to "res" inside the given directory, so damage never reaches the source tree.
    // A failed copy throws, which fails the test before anything is checked.
    explicit ShippedCopy(const std::filesystem::path& dir) : root(dir / "res") {
        std::filesystem::copy(std::filesystem::path(EVORUN_SOURCE_DIR) / "resources", root,
                              std::filesystem::copy_options::recursive);
    }
    // A missing file reads as empty input, which the parser rejects with an exception, so a moved
    // template fails here.
    json Read(const std::string& file) const { return json::parse(std::ifstream(root / file)); }
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the validator is started.
    void Write(const std::string& file, const json& document) const { std::ofstream(root / file) << document.dump(1); }

    std::filesystem::path root;
};

// The shipped content itself is checked by the test "Content.ShippedContentValidates", as CI runs it.
TEST(ContentValidator, ADamagedCopyOfTheShippedContentIsReportedFileByFile) {
    // Declared before the copy because the copied resources live inside this directory.
    EvorunTest::TempDirectory dir;
    ShippedCopy copy(dir.Path());
    // A template that names a mesh nobody made, and a second level whose only way past its spikes is closed.
    json gate = copy.Read("templates/track/gate_multiplication.template.json");
    for (json& c : gate["objects"][0]["children"][0]["components"])
        if (c["type"] == "Engine::MeshFilter")
            c["fields"]["_mesh"] = {{"asset", "meshes/nothing.asset.json"}};
    copy.Write("templates/track/gate_multiplication.template.json", gate);
    json level = copy.Read("templates/levels/level_04.template.json");
    // A name that starts with "Spikes" is matched whatever number follows it. Tripling the scale
    // along x widens the spikes across the road.
    for (json& group : level["objects"][0]["children"])
        if (group["name"] == "Track Objects")
            for (json& o : group["children"])
                if (o["name"].get<std::string>().rfind("Spikes", 0) == 0)
                    o["transform"]["localScale"] = {3, 1, 1};
    copy.Write("templates/levels/level_04.template.json", level);
    // A seventh level cut short: its file alone is named, once; the sequence and the game scene still load.
    std::ofstream(copy.root / "templates/levels/level_07.template.json") << R"({"objects": [{"name": "Level 7")";

    // Runs the program itself on the copy, so the exit status and the printed lines are tested
    // along with the rules.
    AppTest::Outcome damaged =
        AppTest::RunEvorun({"--validate-content", "--resources", copy.root.string()}, dir.Path());
    EXPECT_EQ(damaged.status, 1) << damaged.output;
    EXPECT_NE(damaged.output.find("templates/track/gate_multiplication.template.json: loads: "), std::string::npos)
        << damaged.output;
    EXPECT_NE(damaged.output.find("templates/levels/level_04.template.json: Level 4/Track Objects/Spikes"),
              std::string::npos)
        << damaged.output;
    EXPECT_NE(damaged.output.find(": open path: no way past at "), std::string::npos) << damaged.output;
    const std::string cut = "templates/levels/level_07.template.json: loads: ";
    // The second search starts one character after the first hit, so it finds only a repeat. If
    // there was no first hit, npos + 1 wraps to 0 and the search covers the whole output, again
    // finding nothing, so only the first expectation fails.
    const std::size_t first = damaged.output.find(cut);
    EXPECT_NE(first, std::string::npos) << damaged.output;
    EXPECT_EQ(damaged.output.find(cut, first + 1), std::string::npos) << damaged.output;
    // Neither prefix may appear: the broken level must not make the sequence or the game scene
    // report findings of their own.
    for (const char* intact : {"data/levels_sequence.asset.json: ", "scenes/game.scene.json: loads: "})
        EXPECT_EQ(damaged.output.find(intact), std::string::npos) << intact << "\n" << damaged.output;
}

TEST(LevelListing, EveryShippedLevelIsListedAndEveryTrackObjectKindIsInThreeLevelsOrMore) {
    EvorunTest::TempDirectory dir;
    AppTest::Outcome run = AppTest::RunEvorun({"--list-levels"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    std::string line;
    std::getline(lines, line); // the heading
    std::map<std::string, int> levelsWith;
    int levels = 0;
    while (std::getline(lines, line)) {
        ++levels;
        EXPECT_NE(line.find("templates/levels/level_"), std::string::npos) << line;
        // The objects come last: "fire 6, gate 1, water 2".
        std::istringstream objects(line.substr(line.rfind("  ") + 2));
        std::string kind;
        int count = 0;
        // For "fire 6, gate 1" the loop reads "fire" and 6, drops the comma, then reads "gate" and
        // 1, and ends when the text runs out. A kind has to be a single word here: a second word
        // would fail to read as the count and end the loop early.
        while (objects >> kind >> count) {
            // Adds one for the line, not the count, so the map holds in how many levels a kind
            // appears and not how many objects there are.
            ++levelsWith[kind];
            objects.ignore(1); // the comma
        }
    }
    EXPECT_GE(levels, 30);
    // The row is matched to the character, column spacing included, so a change to the first
    // level's figures or to the layout of the listing has to be made here too.
    EXPECT_NE(run.output.find("    1  templates/levels/level_01.template.json   121.4    300/  25/1.50 s      100  "
                              "meadow    fire 6, gate 1, key 1, water 2"),
              std::string::npos)
        << run.output;
    // A kind that no level has is created in the map with 0 by the lookup, so it fails the
    // expectation under its own name.
    for (const char* kind : {"gate", "door", "dynamite", "ink", "catapult", "crossbow", "gun", "spikes", "saw", "rock",
                             "rocket", "pit", "meteorites"})
        EXPECT_GE(levelsWith[kind], 3) << kind;
}

} // namespace
