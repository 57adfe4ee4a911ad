// What the creature's contact with each pickup does: right and wrong elements, multiplier gates, dynamite and
// bullets as wrong picks, and their feedback.
#include <gtest/gtest.h>

#include "feedback/audio_pickable_elements.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "player/collisions/collision_world.h"
#include "progression/item_screens/ink_screen.h"
#include "support/case_name.h"
#include "track/damage/shooters.h"
#include "track/elements/checking_corrected_elements.h"
#include "track/elements/pickable_element.h"
#include "track/elements/wrong_element.h"

namespace {

using namespace CollisionTest;
namespace Track = Core::TrackObjects;

// Puts one or more pickups on the straight track, runs the creature through them and counts what
// came of it: picks from the evolution events, sounds from the audio recorder and messages from
// the log.
class PickupsTest : public PlayerCollisions {
protected:
    /// Builds the world, checks the level's elements and runs until the creature is `z` units in.
    void RunInto(json objects, float z) {
        // The order matters: the level check needs the built objects, and it must run before play
        // so that each element is already judged against fire when the creature meets it.
        BuildWith(std::move(objects));
        Engine::SceneManager::FindObjectOfType<Track::CheckingCorrectedElements>()->Check();
        Launch<Core::Game::PlayGameState>();
        // The creature covers 5 units a second, so a distance of 4 is a run of 0.8 s.
        Run(z / 5.0f);
    }

    /// Times a clip whose name holds `stem` was played.
    static int Played(const std::string& stem) {
        // Counts since the recorder was last cleared, and only entries that are plays. The stem
        // matches anywhere in the clip name, so it must not be part of another clip's name.
        int count = 0;
        for (const auto& e : Engine::Audio::Recorder()->Entries())
            count += e.play && e.clip.find(stem) != std::string::npos ? 1 : 0;
        return count;
    }

    int TrueElementLogs() const {
        int count = 0;
        for (const auto& m : log.Messages())
            count += m.find("Sound True Element") != std::string::npos ? 1 : 0;
        return count;
    }
};

/// A template standing `z` units in, carrying `element` on its pickable part.
json Carrying(const std::string& kind, float z, const std::string& element) {
    // The kind is a path relative to the track templates, which is why elements are given as
    // "../elements/fire". Only the element reference is replaced; the other fields keep their
    // shipped values.
    json object = TrackTemplate(kind, z);
    for (json& c : object["components"])
        if (c["type"] == "Core::TrackObjects::PickableElement")
            c["fields"]["_element"] = {{"asset", "data/elements/" + element + ".asset.json"}};
    return object;
}

json Gate(float z, int number, const std::string& element = "fire") {
    json gate = Carrying("gate_multiplication", z, element);
    for (json& c : gate["components"])
        if (c["type"] == "Core::TrackObjects::GateMultiplicationElements")
            c["fields"]["_numberMultiplication"] = number;
    // Two gates from one template would otherwise share ids in the same file. The prefix drops the
    // fraction of the distance, so gates at 3.2 and 3.7 would still clash.
    PrefixIds(gate, "gate" + std::to_string(static_cast<int>(z)) + "_");
    return gate;
}

// Damage becomes whole picks: 2 gives two and 1.5 also gives two. The carried element decides only
// whether they count as right or wrong, and neither dynamite nor bolts play the element sounds.
TEST_F(PickupsTest, WrongBulletsAndDynamiteOnlyFlashWhileAWrongElementAlsoSoundsAndRightOnesCount) {
    struct Case {
        const char* kind;
        const char* element;
        int wrongSounds, trueSounds, wrongPicks, rightPicks;
    };
    // Damage: dynamite 2, a crossbow bolt 1.5.
    const Case cases[] = {{"../elements/water", "water", 1, 0, 1, 0}, {"../elements/fire", "fire", 0, 1, 0, 1},
                          {"dynamite", "water", 0, 0, 2, 0},          {"dynamite", "fire", 0, 0, 0, 2},
                          {"crossbow_bullet", "water", 0, 0, 2, 0},   {"crossbow_bullet", "fire", 0, 0, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " carrying " + c.element);
        json object = Carrying(c.kind, 3.0f, c.element);
        // A bolt at rest stays 3 units in, where the run to 4 meets it. The index relies on the
        // order of components in the shipped template.
        if (std::string(c.kind) == "crossbow_bullet")
            object["components"][4]["fields"]["_speed"] = 0;
        // The log and recorder carry over between cases, so both are emptied before each build.
        // The pick counters are reset by BuildWith.
        log.Clear();
        Engine::Audio::Recorder()->Clear();
        RunInto(json::array({object}), 4.0f);
        EXPECT_EQ(Played("wrong_element"), c.wrongSounds);
        EXPECT_EQ(Played("true_element"), c.trueSounds);
        EXPECT_EQ(TrueElementLogs(), c.trueSounds);
        EXPECT_EQ(wrongPicks, c.wrongPicks);
        EXPECT_EQ(rightPicks, c.rightPicks);
        EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Track::PickableElement>(), nullptr) << "taken";
        // The whole world goes before the next case is built, and the step lets the destruction
        // take effect. A leftover element would be found by the next case's search.
        Engine::Object::Destroy(playerRoot->Root()->GetSceneObject());
        Step();
    }
}

// The run of 10 units passes both gates, at 3 and at 8. The first gives three separate picks, each
// with its own window entry and log message.
TEST_F(PickupsTest, AGateCountsItsElementItsNumberOfTimesInOneContactAndAGateOfZeroGivesNothing) {
    RunInto(json::array({Gate(3.0f, 3), Gate(8.0f, 0)}), 10.0f);
    EXPECT_EQ(rightPicks, 3);
    EXPECT_EQ(WindowCount(), 3);
    EXPECT_EQ(TrueElementLogs(), 3);
    auto* left = Engine::SceneManager::FindObjectOfType<Track::PickableElement>();
    ASSERT_NE(left, nullptr) << "the gate of zero stays";
    EXPECT_EQ(left->NumberMultiplication(), 0);
}

TEST_F(PickupsTest, AWrongGateCountsAsThatManyWrongPicks) {
    RunInto(json::array({Gate(3.0f, 2, "water")}), 5.0f);
    EXPECT_EQ(wrongPicks, 2);
    EXPECT_EQ(rightPicks, 0);
}

// The first run ends at 4 units, past the fire at 2 but short of the dynamite at 6. The next 0.8 s
// brings the creature to 8. Removal stops at the empty window, while the event count follows the
// damage.
TEST_F(PickupsTest, DynamiteOfTwoOnAWindowOfOneEntryEmptiesItAndStillRaisesTwoWrongPicks) {
    RunInto(json::array({Carrying("../elements/fire", 2.0f, "fire"), Carrying("dynamite", 6.0f, "water")}), 4.0f);
    ASSERT_EQ(WindowCount(), 1);
    Run(0.8f);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(wrongPicks, 2);
}

TEST_F(PickupsTest, ABulletOfNoDamageOnlyPlaysItsPickupEffects) {
    json bullet = Carrying("gun_mashine_bullet", 3.0f, "water");
    // This replaces the component's whole set of fields, so any other shipped value there is
    // dropped, unlike the single field changed for the crossbow bolt.
    bullet["components"][4]["fields"] = {{"_damage", 0}, {"_speed", 0}};
    RunInto(json::array({bullet}), 4.0f);
    EXPECT_EQ(wrongPicks, 0);
    EXPECT_EQ(Played("gun_mashine_bullet"), 1);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Track::PickableElement>(), nullptr);
}

TEST_F(PickupsTest, DuringTheInvulnerableSecondElementsAndGatesAreLeftWhereTheyAre) {
    BuildWith(json::array({Carrying("../elements/fire", 2.0f, "fire"), Gate(4.0f, 3)}));
    // Started before the launch so that the protection already holds at the first contact. In 0.95
    // s the creature covers 4.75 units, past both the element at 2 and the gate at 4, with the
    // second not yet over.
    collider->StartBecomeImmortalRoutine();
    Launch<Core::Game::PlayGameState>();
    Run(0.95f);
    EXPECT_EQ(rightPicks + wrongPicks, 0);
    std::vector<Track::PickableElement*> left;
    Engine::SceneManager::FindObjectsOfType(left);
    EXPECT_EQ(left.size(), 2u);
}

/// The ink overlay with two blots, hidden: full means an alpha of 0.8; it stays 1 s and leaves in 0.4 s.
json InkOverlay() {
    json blots = json::array(), refs = json::array();
    for (const char* id : {"blotA", "blotB"}) {
        // The blot starts with an alpha of zero, and the id sits on the image component because
        // the overlay's list refers to images, not objects.
        blots.push_back({{"name", id},
                         {"transformType", "Engine::RectTransform"},
                         {"components",
                          {{{"type", "Engine::Image"},
                            {"id", id},
                            {"fields", {{"_color", {0.1, 0.1, 0.2, 0}}, {"_raycastTarget", false}}}}}}});
        refs.push_back({{"ref", id}});
    }
    return {{"name", "Ink Screen"},
            {"components",
             {{{"type", "Core::UI::InkScreen"},
               {"fields",
                {{"_inkImages", refs},
                 {"_timeAppearance", 0.2},
                 {"_duration", 1.0},
                 {"_timeDeparture", 0.4},
                 {"_fullFade", 0.8}}}}}},
            {"children", blots}};
}

// Times must ascend, since the test runs only the difference between neighbours, and the last must
// fall after the overlay has gone.
struct InkCase {
    const char* what;
    std::vector<float> blots; // track distances
    /// Seconds after the first splash, and the overlay's alpha then.
    std::vector<std::pair<float, float>> alphas;
};

class InkSplash : public PickupsTest, public testing::WithParamInterface<InkCase> {};

TEST_P(InkSplash, TheOverlayShowsForItsStayAndABlotMetMeanwhileKeepsItThere) {
    const InkCase& c = GetParam();
    json objects = json::array({InkOverlay()});
    for (float z : c.blots) {
        json blot = TrackTemplate("ink", z);
        // Blots copied from one template need distinct ids, so their distances must differ in the
        // whole part.
        PrefixIds(blot, "ink" + std::to_string(static_cast<int>(z)) + "_");
        objects.push_back(blot);
    }
    BuildWith(std::move(objects));
    auto* screen = Engine::SceneManager::FindObjectOfType<Core::UI::InkScreen>();
    std::vector<Engine::Image*> images;
    screen->GetComponentsInChildren(images);
    ASSERT_EQ(images.size(), 2u);
    Launch<Core::Game::PlayGameState>();
    // Small steps stop at the first frame that shows the overlay, which makes that frame time zero
    // to within 0.01 s. The limit of 300 frames is 3 s, or 15 units, well past the first blot at
    // 6.
    for (int frame = 0; frame < 300 && !screen->IsShowing(); ++frame)
        Step(1, 0.01f);
    ASSERT_TRUE(screen->IsShowing());
    float at = 0.0f;
    for (const auto& [seconds, alpha] : c.alphas) {
        // Case times count from the splash, so only the remainder is run: from 0.3 to 1.3 is one
        // more second.
        Run(seconds - at, 0.01f);
        at = seconds;
        for (Engine::Image* image : images)
            EXPECT_NEAR(image->GetColor().a, alpha, 1e-3f) << "at " << seconds << " s";
    }
    EXPECT_FALSE(screen->IsShowing());
    std::vector<Track::Ink*> left;
    Engine::SceneManager::FindObjectsOfType(left);
    EXPECT_TRUE(left.empty()) << "every blot met is taken off the road";
}

// The stay counts from the splash. One blot starts to fade at 1.0 s and is gone by 1.4, before the
// check at 1.6. With a second splash at 0.6 the fade runs from 1.6 to 2.0, so 1.3 still shows 0.8,
// where a single blot would already be fading.
INSTANTIATE_TEST_SUITE_P(
    Table, InkSplash,
    testing::Values(InkCase{"one blot", {6.0f}, {{0.3f, 0.8f}, {1.6f, 0.0f}}},
                    // The second blot, 3 units (0.6 s) on, splashes again: its own stay ends 1.6 s after the first.
                    InkCase{"a second blot during the stay", {6.0f, 9.0f}, {{0.3f, 0.8f}, {1.3f, 0.8f}, {2.2f, 0.0f}}}),
    TestSupport::CaseName<InkCase>);

} // namespace
