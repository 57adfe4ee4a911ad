// Art styles: the fixed table of the first levels, the rotation beyond it, and what applying a style dresses.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game_flow/art_style/level_art_style_changer.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/rendering/render_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace {

using Core::Data::LevelArtStyle;
using Core::LevelEnvironment::ArtBridge;
using Core::LevelEnvironment::ArtRoad;
using Core::LevelSystem::ArtStyle::LevelArtStyleChanger;
using Core::LevelSystem::ArtStyle::LevelArtStyleModel;
using Core::LevelSystem::Definition::LevelInfo;

// Writes five complete art styles and a small level to a temporary resource folder, loads them
// through the engine, and checks which style a level number ends up wearing. Slots lists the
// material fields every style fills. Load gives the level its number and asks the changer for a
// new style or the current one, and AppliedIndex tells from the road's material which style
// arrived. The model's stored index and level number carry the rotation from one load to the next.
const char* const Slots[] = {"_roadInside",      "_roadInside15", "_roadInside30", "_roadBorder", "_bridgeInside",
                             "_bridgeUpAndDown", "_bridgeWall",   "_skybox",       "_water"};

// A level with a road piece of each angle (and one of an undeclared angle), a bridge and a water surface.
const char* const LevelDocument = R"({"objects": [{"name": "Level", "components": [
    {"type": "Core::LevelSystem::Definition::LevelInfo", "id": "info", "fields": {"_artComponents": {
        "WaterRenderer": {"ref": "water"}, "ArtRoadsSearcher": {"ref": "roads"},
        "ArtBridgeSearcher": {"ref": "bridges"}}}},
    {"type": "Core::LevelEnvironment::ArtRoadsSearcher", "id": "roads"},
    {"type": "Core::LevelEnvironment::ArtBridgeSearcher", "id": "bridges"}],
  "children": [
    {"name": "Straight", "components": [{"type": "Engine::MeshRenderer", "id": "s"}, {"type": "Engine::MeshRenderer", "id": "sb"},
        {"type": "Core::LevelEnvironment::ArtRoad", "fields": {"_roadAngel": "Straight", "_roadInsideRenderer": {"ref": "s"},
         "_leftRoadBorderRenderer": {"ref": "sb"}}}]},
    {"name": "Degree15", "components": [{"type": "Engine::MeshRenderer", "id": "i15"}, {"type": "Engine::MeshRenderer", "id": "b15"},
        {"type": "Core::LevelEnvironment::ArtRoad", "fields": {"_roadAngel": "Degree15", "_roadInsideRenderer": {"ref": "i15"},
         "_leftRoadBorderRenderer": {"ref": "b15"}, "_rightRoadBorderRenderer": {"ref": "b15"}}}]},
    {"name": "Degree30", "active": false, "components": [{"type": "Engine::MeshRenderer", "id": "i30"},
        {"type": "Core::LevelEnvironment::ArtRoad", "fields": {"_roadAngel": "Degree30", "_roadInsideRenderer": {"ref": "i30"}}}]},
    {"name": "Odd", "components": [{"type": "Engine::MeshRenderer", "id": "io"}, {"type": "Engine::MeshRenderer", "id": "bo"},
        {"type": "Core::LevelEnvironment::ArtRoad", "id": "odd", "fields": {"_roadInsideRenderer": {"ref": "io"},
         "_rightRoadBorderRenderer": {"ref": "bo"}}}]},
    {"name": "Bridge", "components": [{"type": "Engine::MeshRenderer", "id": "bi"}, {"type": "Engine::MeshRenderer", "id": "bd"},
        {"type": "Engine::MeshRenderer", "id": "bu"},
        {"type": "Core::LevelEnvironment::ArtBridge", "fields": {"_bridgeInsideRenderer": {"ref": "bi"},
         "_downBridgeRenderer": {"ref": "bd"}, "_upBridgeRenderer": {"ref": "bu"}}}]},
    {"name": "Water", "components": [{"type": "Engine::MeshRenderer", "id": "water"}]}]}]})";

class ArtStylesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Asset paths resolve against this root, so it has to point at the temporary folder before
        // the first Load. TearDown sets it back for later tests.
        Engine::Resources::SetRoot(dir.Path());
        for (int s = 0; s < 5; ++s) {
            // Only the red part varies, from 0.0 for style 0 to 0.4 for style 4, which keeps the
            // fog colours of the styles apart.
            nlohmann::json fields{{"_fogColor", {{"r", 0.1 * s}, {"g", 0.2}, {"b", 0.3}, {"a", 1}}}};
            for (const char* slot : Slots) {
                // Each style and slot gets a file of its own, such as
                // materials/s2_water.asset.json, so comparing material pointers tells both the
                // style and the slot.
                const std::string path = "materials/s" + std::to_string(s) + slot + ".asset.json";
                Write(path, R"({"type": "Engine::Material"})");
                fields[slot] = {{"asset", path}};
            }
            // Written after the slot loop, when the fields hold a reference to every material.
            Write("styles/s" + std::to_string(s) + ".asset.json",
                  nlohmann::json{{"type", "Core::Data::LevelArtStyle"}, {"fields", fields}}.dump());
            styles.push_back(Engine::Resources::Load<LevelArtStyle>("styles/s" + std::to_string(s) + ".asset.json"));
            ASSERT_NE(styles.back(), nullptr);
        }
        Write("level.json", LevelDocument);
        // The batch lives until SetUp returns, so it spans the creation of both components,
        // Construct, SetStyles and the loading of the level.
        Engine::WakeBatch batch;
        auto* system = Engine::SceneObject::Create("Art Style");
        model = system->AddComponent<LevelArtStyleModel>();
        changer = system->AddComponent<LevelArtStyleChanger>();
        changer->Construct(model);
        changer->SetStyles(styles);
        level = Engine::SceneLoader::LoadFile("level.json")[0]->GetComponent<LevelInfo>();
    }
    void TearDown() override {
        // The engine is torn down first, while the root still points at the test's own files.
        EngineTest::TearDown();
        Engine::Resources::SetRoot("resources");
    }
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing folders, so the parent folder has to exist before
        // the file is opened.
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / path, std::ios::binary) << text;
    }

    /// The style index the level was dressed with: the one whose straight road surface it now carries.
    int AppliedIndex() const {
        auto* road = Engine::SceneManager::Find("Level/Straight")->GetComponent<Engine::MeshRenderer>();
        for (std::size_t i = 0; i < styles.size(); ++i)
            if (road->SharedMaterial() == styles[i]->RoadInside())
                return static_cast<int>(i);
        // The road wears none of the loaded styles' materials. As -1 is no valid index, a level
        // that was never dressed fails the comparison.
        return -1;
    }
    /// Loads `levelNumber` as the level component does: a new style, or else the current one.
    bool Load(int levelNumber) {
        // The changer receives only the level, so the number must be on it before a style is asked
        // for.
        level->AddLevelNumberInformation(levelNumber);
        const bool generated = changer->GenerateNewStyle(level);
        if (!generated)
            changer->KeepCurrentStyle(level);
        return generated;
    }
    // The index follows the order of GetComponents, which the tests match to the order in
    // LevelDocument: on Level/Bridge 0 is "bi", 1 is "bd" and 2 is "bu". The path must exist and
    // the index must be in range, as neither is checked.
    static Engine::MeshRenderer* Renderer(const char* path, int index = 0) {
        std::vector<Engine::MeshRenderer*> all;
        Engine::SceneManager::Find(path)->GetComponents(all);
        return all[static_cast<std::size_t>(index)];
    }

    EvorunTest::TempDirectory dir;
    std::vector<LevelArtStyle*> styles;
    LevelArtStyleModel* model = nullptr;
    LevelArtStyleChanger* changer = nullptr;
    LevelInfo* level = nullptr;
};

TEST_F(ArtStylesTest, TheFirstSixtyOneLevelsTakeTheirStyleFromTheTableAndStoreNothing) {
    const struct {
        int level;
        // The rows are the first and last level of each block of six: 1 to 6 take style 4, then
        // come 1, 2, 0 and 3. From level 31 the same order starts again, so 61 is back at 4.
        int index;
    } table[] = {{1, 4},  {6, 4},  {7, 1},  {12, 1}, {13, 2}, {18, 2}, {19, 0}, {24, 0}, {25, 3}, {30, 3}, {31, 4},
                 {36, 4}, {37, 1}, {42, 1}, {43, 2}, {48, 2}, {49, 0}, {54, 0}, {55, 3}, {60, 3}, {61, 4}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.level);
        EXPECT_TRUE(Load(row.level));
        EXPECT_EQ(AppliedIndex(), row.index);
    }
    // Levels from the table leave no trace in the settings, so the rotation later starts with
    // nothing stored.
    EXPECT_FALSE(Engine::Settings::HasKey(LevelArtStyleModel::ArtStyleSpecificKey));
    EXPECT_FALSE(Engine::Settings::HasKey(LevelArtStyleModel::PreviousStyleGeneratingSpecificKey));
    // 62 is the first level without a table entry, and -1 reports that.
    EXPECT_EQ(LevelArtStyleChanger::FixedStyleIndex(62), -1);
}

TEST_F(ArtStylesTest, BeyondTheTableEachNewLevelRotatesAReplayKeepsItsStyleAndFiveStylesWrap) {
    EXPECT_TRUE(Load(62));
    // The rotation begins at style 0 and does not continue from the table's last style.
    EXPECT_EQ(AppliedIndex(), 0);
    EXPECT_EQ(model->LoadArtStyleIndex(), 0);
    EXPECT_EQ(model->LoadPreviousStyleGeneratingLevelNumber(), 62);

    // The stored level number equals the one being loaded, so no new style is picked and the
    // rotation does not advance.
    EXPECT_FALSE(Load(62)) << "a replay keeps its style";
    EXPECT_EQ(AppliedIndex(), 0);

    // From the stored 0, level 63 moves to 1 and 66 to 4, then 67 wraps to 0 and 68 takes 1.
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(63 + i);
        EXPECT_TRUE(Load(63 + i));
        EXPECT_EQ(AppliedIndex(), expected[i]);
        EXPECT_EQ(model->LoadArtStyleIndex(), expected[i]);
    }
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

TEST_F(ArtStylesTest, BeyondTheTableAStoredStyleIsKeptWhenTheLevelStartsAndOnEveryReplay) {
    const struct {
        const char* what;
        int step;
        int level;
        int previousGenerating;
    } cases[] = {
        {"a replay of the level that picked it", 1, 70, 70},
        {"a level between two changes", 2, 72, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are written directly, as if an earlier session had left style 3 behind.
        Engine::Settings::SetInt(LevelArtStyleModel::ArtStyleSpecificKey, 3);
        Engine::Settings::SetInt(LevelArtStyleModel::PreviousStyleGeneratingSpecificKey, c.previousGenerating);
        // The step stays on the changer, so every case sets its own.
        changer->SetArtStyleChangeStep(c.step);
        // The second play shows that keeping a style does not itself count as a change that would
        // affect the next load.
        for (int play = 0; play < 2; ++play) {
            EXPECT_FALSE(Load(c.level));
            EXPECT_EQ(AppliedIndex(), 3);
        }
        EXPECT_EQ(model->LoadArtStyleIndex(), 3);
        // In the second case this is still 71 after playing 72: the record names the level that
        // picked the style, not the last one played.
        EXPECT_EQ(model->LoadPreviousStyleGeneratingLevelNumber(), c.previousGenerating);
    }
}

TEST_F(ArtStylesTest, KeepingTheStyleWithNoneStoredStartsTheRotation) {
    changer->SetArtStyleChangeStep(2);
    EXPECT_FALSE(Load(64));
    EXPECT_EQ(AppliedIndex(), 0);
    // With a step of 2, level 64 keeps its style while 63 picks one. The style 0 shown on 64 was
    // only a fallback and not a pick, so the rotation starts here at 0 and does not move on to 1.
    EXPECT_TRUE(Load(63));
    EXPECT_EQ(AppliedIndex(), 0);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

TEST_F(ArtStylesTest, AStyleDressesEveryRoadPieceBridgeTheSkyTheFogAndTheWater) {
    // An angle outside the three declared ones, as an older or damaged build could leave behind.
    auto* odd = Engine::SceneManager::Find("Level/Odd")->GetComponent<ArtRoad>();
    *static_cast<ArtRoad::RoadAngel*>(Reflect::TypeOf<ArtRoad>().FindField("_roadAngel")->address(odd)) =
        static_cast<ArtRoad::RoadAngel>(7);
    // A material that belongs to no style, so it can only still be there if the changer left the
    // surface alone.
    auto* oddSurface = Engine::Object::New<Engine::Material>();
    Renderer("Level/Odd")->SetSharedMaterial(oddSurface);

    Load(1);
    // Level 1 takes index 4 from the table.
    const LevelArtStyle* s = styles[4];
    EXPECT_EQ(Renderer("Level/Straight", 0)->SharedMaterial(), s->RoadInside());
    EXPECT_EQ(Renderer("Level/Straight", 1)->SharedMaterial(), s->RoadBorder());
    EXPECT_EQ(Renderer("Level/Degree15", 0)->SharedMaterial(), s->RoadInside15());
    EXPECT_EQ(Renderer("Level/Degree15", 1)->SharedMaterial(), s->RoadBorder());
    EXPECT_EQ(Renderer("Level/Degree30")->SharedMaterial(), s->RoadInside30()) << "inactive pieces are dressed too";
    // The inside material is chosen by the angle, so an unknown angle keeps what it had. The
    // border does not depend on the angle and is dressed all the same.
    EXPECT_EQ(Renderer("Level/Odd", 0)->SharedMaterial(), oddSurface);
    EXPECT_EQ(Renderer("Level/Odd", 1)->SharedMaterial(), s->RoadBorder());
    using List = std::vector<Engine::Material*>;
    // Each bridge renderer carries two materials, and their order matters: the wall comes first,
    // then the inside or the up-and-down surface.
    EXPECT_EQ(Renderer("Level/Bridge", 0)->SharedMaterials(), (List{s->BridgeWall(), s->BridgeInside()}));
    EXPECT_EQ(Renderer("Level/Bridge", 1)->SharedMaterials(), (List{s->BridgeWall(), s->BridgeUpAndDown()}));
    EXPECT_EQ(Renderer("Level/Bridge", 2)->SharedMaterials(), (List{s->BridgeWall(), s->BridgeUpAndDown()}));
    EXPECT_EQ(Renderer("Level/Water")->SharedMaterial(), s->Water());
    EXPECT_EQ(Engine::RenderSettings::GetSkybox(), s->Skybox());
    EXPECT_EQ(Engine::RenderSettings::GetFogColor(), s->FogColor());
    // Style 4 has red 0.4 and style 0 has 0.0, so the match above could not come from a colour
    // shared by all styles.
    EXPECT_NE(s->FogColor(), styles[0]->FogColor());
}

} // namespace
