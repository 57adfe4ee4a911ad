// The creature's look as a new user sees it: the first level's scripted run fills the evolution with fires, and the
// scene dump shows the fire skin blended into the body, the fire crest grown, the fire effects on and the faster
// blazing run with its leaning sprint; the water picked afterwards takes them back a step.
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using nlohmann::json;

const std::string Model = "Level 1/Player/Model Pivot/Model/";

struct Look {
    std::map<std::string, json> objects; // by path
    json Component(const std::string& path, const std::string& type) const {
        for (const json& c : objects.at(path)["components"])
            if (c["type"] == type)
                return c["fields"];
        ADD_FAILURE() << type << " on " << path;
        return json::object();
    }
    double Float(const json& material, const std::string& name) const {
        for (const json& f : material["fields"]["_floats"])
            if (f["name"] == name)
                return f["value"];
        ADD_FAILURE() << name;
        return -1.0;
    }
    json BodyMaterial() const { return Component(Model + "Body", "Engine::MeshRenderer")["_materials"][0]; }
    double ScaleY(const std::string& part) const {
        return Component(Model + "Body Parts/Fire Crest/" + part, "Engine::Transform")["localScale"]["y"];
    }
    bool Active(const std::string& path) const { return objects.at(Model + path)["activeInHierarchy"]; }
    json Animator() const {
        for (const json& c : objects.at(Model.substr(0, Model.size() - 1))["components"])
            if (c["type"] == "Engine::Animator")
                return c["playing"];
        ADD_FAILURE() << "no animator on the model";
        return json::object();
    }
    /// How far the run's clips have moved the body forward of the model's centre, where it rests.
    double BodyLean() const { return Component(Model + "Body", "Engine::Transform")["localPosition"]["z"]; }
};

Look RunFor(const char* seconds) {
    EvorunTest::TempDirectory dir;
    std::ofstream(dir / "steer.txt") << AppTest::FirstLevelSteering;
    const AppTest::Outcome run = AppTest::RunEvorun(
        {"--headless", "--seconds", seconds, "--input", "steer.txt", "--dump-scene", "s.json"}, dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    Look look;
    const json dump = AppTest::ReadJson(dir / "s.json");
    for (const json& object : dump["scenes"][0]["objects"])
        look.objects[object["path"]] = object;
    return look;
}

TEST(CreatureLookScenario, AFullEvolutionShowsEveryFireTransformationAndAWrongPickTakesThemBackAStep) {
    // Authored scales of the crest's parts (tools/dress_creature.py): the horns grow linearly, the crest only
    // from a share of 0.4 on.
    const double hornY = 0.3, crestY = 0.6;
    const Look full = RunFor("8");
    const json material = full.BodyMaterial();
    EXPECT_EQ(material["instance"], "player body (Instance)");
    EXPECT_NEAR(full.Float(material, "_Degree1"), 1.0, 0.03) << "a change stops within 0.03 of its end";
    EXPECT_DOUBLE_EQ(full.Float(material, "_Degree2"), 0.0);
    EXPECT_NEAR(full.ScaleY("Left Fire Horn"), hornY, 1e-5);
    EXPECT_NEAR(full.ScaleY("Flame Crest"), crestY, 1e-5);
    for (const char* unit : {"Embers", "Flames", "Blaze"})
        EXPECT_TRUE(full.Active(std::string("Effects/Fire Effects/") + unit)) << unit;
    EXPECT_FALSE(full.Active("Effects/Ice Effects")) << "ice is not a right element of this level";
    EXPECT_TRUE(full.Active("Heads/Bare Head")) << "a fresh install wears head 0";
    EXPECT_FALSE(full.Active("Heads/Party Hat"));
    EXPECT_DOUBLE_EQ(full.Component(Model.substr(0, Model.size() - 1),
                                    "Core::Player::Transformation::AnimationTransformationController")["_currentBlend"],
                     1.0);
    EXPECT_NEAR(full.Component("Level 1/Player", "Core::Player::Motion::StraightMover")["_speedMultiplier"], 1.3, 1e-6);
    // The full evolution eases the run's blend towards the evolved sprint, which leans the body forward.
    EXPECT_EQ(full.Animator()["state"], "Run");
    const double fullBlend = full.Animator()["parameters"]["Blend"];
    EXPECT_GT(fullBlend, 0.6);
    EXPECT_GT(full.BodyLean(), 0.1);

    // The water leaves four fires: share 0.8, below fire's bonus threshold of 1.
    const Look back = RunFor("10");
    EXPECT_NEAR(back.Float(back.BodyMaterial(), "_Degree1"), 0.8, 0.03);
    EXPECT_NEAR(back.ScaleY("Left Fire Horn"), hornY * 0.8, 1e-4);
    EXPECT_LT(back.ScaleY("Flame Crest"), crestY * 0.8);
    EXPECT_TRUE(back.Active("Effects/Fire Effects/Flames"));
    EXPECT_FALSE(back.Active("Effects/Fire Effects/Blaze")) << "its inclusion degree 1 is above the share";
    EXPECT_DOUBLE_EQ(back.Component(Model.substr(0, Model.size() - 1),
                                    "Core::Player::Transformation::AnimationTransformationController")["_currentBlend"],
                     0.5);
    EXPECT_DOUBLE_EQ(back.Component("Level 1/Player", "Core::Player::Motion::StraightMover")["_speedMultiplier"], 1.0);
    EXPECT_LT(back.Animator()["parameters"]["Blend"].get<double>(), fullBlend / 2) << "easing back to the everyday run";
    EXPECT_LT(back.BodyLean(), full.BodyLean() / 2);
}

} // namespace
