// The real game in a window and in pictures taken by `evorun --screenshot`, checked by what they show: the art style's
// road in the lower middle, its sky at the top, the far road melting into its fog; and the fallbacks without a display.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/ad_overlay.h"
#include "desktop/png_file.h"
#include "run_evorun.h"
#include "support/temp_directory.h"
#include "support/virtual_display.h"
#include "window_focus.h"

namespace {

using AppTest::Outcome;
using AppTest::ReadJson;
using AppTest::RunEvorun;
using nlohmann::json;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

float Distance(Rgb a, Rgb b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

std::filesystem::path ResourcesDir() {
    return std::filesystem::path(EVORUN_SOURCE_DIR) / "resources";
}

Rgb ColourOf(const json& c) {
    return {c.at("r").get<float>(), c.at("g").get<float>(), c.at("b").get<float>()};
}

/// The "_Color" of a material asset, or of a renderer's own copy, which the dump writes out whole.
Rgb MaterialColour(const json& reference) {
    const json material = reference.contains("instance")
                              ? reference
                              : ReadJson(ResourcesDir() / reference.at("asset").get<std::string>());
    for (const json& c : material.at("fields").at("_colors"))
        if (c.at("name") == "_Color")
            return ColourOf(c.at("value"));
    ADD_FAILURE() << "no _Color in " << reference.dump();
    return {};
}

/// The colours of the art style the first level gets: the fixed table gives levels 1 to 6 the fifth style of
/// the game scene's priority order.
struct StyleColours {
    std::vector<Rgb> roads; // straight, 15 and 30 degree pieces
    Rgb sky;
    Rgb fog;
};

StyleColours FirstLevelStyle() {
    const json scene = ReadJson(ResourcesDir() / "scenes/game.scene.json");
    json order;
    std::vector<const json*> stack{&scene};
    while (!stack.empty() && order.is_null()) {
        const json* node = stack.back();
        stack.pop_back();
        if (node->is_object() && node->contains("type") &&
            node->at("type") == "Core::LevelSystem::ArtStyle::LevelArtStyleChanger")
            order = node->at("fields").at("_stylesPriorityOrder");
        if (node->is_structured())
            for (const json& child : *node)
                stack.push_back(&child);
    }
    const json style = ReadJson(ResourcesDir() / order.at(4).at("asset").get<std::string>()).at("fields");
    StyleColours colours;
    for (const char* road : {"_roadInside", "_roadInside15", "_roadInside30"})
        colours.roads.push_back(MaterialColour(style.at(road)));
    colours.sky = MaterialColour(style.at("_skybox"));
    colours.fog = ColourOf(style.at("_fogColor"));
    return colours;
}

/// The colours of every material drawn on the creature (the objects under the one tagged "Player"), from a
/// scene dump of the run.
std::vector<Rgb> CreatureColours(const json& dump) {
    std::vector<Rgb> colours;
    for (const json& scene : dump.at("scenes")) {
        std::string player;
        for (const json& o : scene.at("objects")) {
            const std::string path = o.at("path");
            if (o.at("tag") == "Player" && o.at("activeInHierarchy") == true)
                player = path + "/";
            if (player.empty() || path.rfind(player, 0) != 0)
                continue;
            for (const json& c : o.at("components"))
                if (c.at("type") == "Engine::MeshRenderer")
                    for (const json& m : c.at("fields").at("_materials"))
                        colours.push_back(MaterialColour(m));
        }
    }
    return colours;
}

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        std::string error;
        _ok = Desktop::PngFile::Read(file, _image, error);
        EXPECT_TRUE(_ok) << error;
    }
    bool Ok() const { return _ok; }
    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    /// (0, 0) is the top-left.
    Rgb At(int x, int y) const {
        const std::uint8_t* p = _image.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }

private:
    Desktop::RgbaImage _image;
    bool _ok = false;
};

/// Where `c` lies between `from` (0) and `to` (1), and how far it is off that line.
std::pair<float, float> AlongSegment(Rgb c, Rgb from, Rgb to) {
    const Rgb d{to.r - from.r, to.g - from.g, to.b - from.b};
    const float length2 = d.r * d.r + d.g * d.g + d.b * d.b;
    float t = ((c.r - from.r) * d.r + (c.g - from.g) * d.g + (c.b - from.b) * d.b) / std::max(length2, 1e-6f);
    t = std::clamp(t, 0.0f, 1.0f);
    const Rgb onLine{from.r + d.r * t, from.g + d.g * t, from.b + d.b * t};
    return {t, Distance(c, onLine)};
}

class DesktopRunTest : public ::testing::Test {
protected:
    /// Runs the game to take a picture; false (the test skipped) where no OpenGL context can be made at all.
    bool Take(std::vector<std::string> args, const std::filesystem::path& file) {
        args.insert(args.begin(), {"--screenshot", file.string()});
        return RunWithDisplay(args);
    }
    /// Runs the game in a window; false where no window can be had.
    bool RunWithDisplay(const std::vector<std::string>& args) {
        if (!EvorunTest::VirtualDisplay::Export())
            std::fprintf(stderr, "no display for the screenshot: %s\n", EvorunTest::VirtualDisplay::Problem().c_str());
        std::vector<std::string> env;
        if (const char* display = std::getenv("DISPLAY"))
            env.push_back(std::string("DISPLAY=") + display);
        // A display that wants a key (xvfb-run's) names its file here: the game's own HOME has none.
        if (const char* key = std::getenv("XAUTHORITY"))
            env.push_back(std::string("XAUTHORITY=") + key);
        // The OpenGL driver leaves a few blocks behind once it is unloaded, where the leak checker can no longer
        // name them; the renderer's own leaks are checked in process by the desktop module's tests.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
        _run = RunEvorun(args, _dir.Path(), env);
        if (_run.status == 3)
            return false;
        EXPECT_EQ(_run.status, 0) << _run.output;
        return _run.status == 0;
    }

    EvorunTest::TempDirectory _dir;
    Outcome _run;
};

#define TAKE_OR_SKIP(args, file)                                                                                       \
    if (!Take(args, file))                                                                                             \
        GTEST_SKIP() << "no OpenGL context can be made here: " << _run.output;

TEST_F(DesktopRunTest, LevelStartShowsTheStylesRoadBelowItsSkyWithTheFarRoadInItsFog) {
    const std::filesystem::path file = _dir / "start.png";
    TAKE_OR_SKIP((std::vector<std::string>{"--frames", "120", "--dump-scene", "dump.json", "--hide-ui"}), file);
    Picture picture(file);
    ASSERT_TRUE(picture.Ok());
    ASSERT_EQ(picture.Width(), 540);
    ASSERT_EQ(picture.Height(), 960);
    const StyleColours style = FirstLevelStyle();
    const int w = picture.Width(), h = picture.Height();

    // The top of the picture is the sky's own colour.
    for (int x : {w / 10, w / 2, w - w / 10})
        EXPECT_LT(Distance(picture.At(x, 0), style.sky), 0.04f) << "x " << x;

    // Most of the lower middle is road, lit to about its own colour.
    int road = 0, all = 0;
    for (int y = h * 8 / 10; y < h * 19 / 20; y += 4)
        for (int x = w * 4 / 10; x < w * 6 / 10; x += 4, ++all)
            if (Distance(picture.At(x, y), style.roads.front()) < 0.12f)
                ++road;
    EXPECT_GT(road, all * 4 / 10) << road << " of " << all << " pixels are road";

    // The road highest on the picture is the farthest: it has taken on much of the fog's colour. Road pixels are
    // those on the line from a road colour to the fog's, short of its end (where fogged water and the horizon's
    // sky lie too).
    std::vector<float> farthest;
    for (int y = 0; y < h && farthest.size() < 100; ++y)
        for (int x = 0; x < w && farthest.size() < 100; ++x)
            for (const Rgb& roadColour : style.roads) {
                const auto [t, off] = AlongSegment(picture.At(x, y), roadColour, style.fog);
                if (off < 0.03f && t < 0.9f) {
                    farthest.push_back(t);
                    break;
                }
            }
    ASSERT_FALSE(farthest.empty()) << "no road in the picture";
    float fogShare = 0.0f;
    for (float t : farthest)
        fogShare += t / static_cast<float>(farthest.size());
    EXPECT_GT(fogShare, 0.4f) << "the far road does not melt into the fog";

    // The creature stands in the middle third, in the colours of its materials (lit, so only roughly).
    const std::vector<Rgb> creature = CreatureColours(ReadJson(_dir / "dump.json"));
    ASSERT_FALSE(creature.empty()) << "the level has no creature";
    int creaturePixels = 0, middle = 0;
    for (int y = h / 3; y < h * 2 / 3; y += 2)
        for (int x = w / 4; x < w * 3 / 4; x += 2, ++middle)
            for (const Rgb& c : creature)
                if (Distance(picture.At(x, y), c) < 0.12f) {
                    ++creaturePixels;
                    break;
                }
    EXPECT_GT(creaturePixels, middle / 20) << creaturePixels << " of " << middle << " pixels are the creature's";
}

/// How many pixels of the middle third have one of `colours` (lit, so only roughly).
int PixelsOfColours(const Picture& picture, const std::vector<Rgb>& colours) {
    const int w = picture.Width(), h = picture.Height();
    int count = 0;
    for (int y = h / 3; y < h * 2 / 3; y += 2)
        for (int x = w / 4; x < w * 3 / 4; x += 2)
            for (const Rgb& c : colours)
                if (Distance(picture.At(x, y), c) < 0.12f) {
                    ++count;
                    break;
                }
    return count;
}

TEST_F(DesktopRunTest, AnEvolvedCreatureTakesOnItsElementsColours) {
    const std::filesystem::path start = _dir / "start.png", evolved = _dir / "evolved.png";
    TAKE_OR_SKIP((std::vector<std::string>{"--frames", "120", "--dump-scene", "dump.json", "--hide-ui"}), start);
    const std::vector<Rgb> ownColours = CreatureColours(ReadJson(_dir / "dump.json"));
    ASSERT_FALSE(ownColours.empty()) << "the level has no creature";

    // Steered through the first level's fires, the window is full by 8 s and the body wears the fire's skin. In a
    // window the script speaks window pixels: the phone script's steps at half size for the 540x960 window.
    std::ofstream(_dir / "input.txt") << "at 1.5 tap 270 400\n"
                                         "at 3.6 down 500 400\nat 3.7 drag 50 400 over 0.4\nat 4.2 up\n"
                                         "at 4.3 down 500 400\nat 4.4 drag 50 400 over 0.4\nat 4.9 up\n";
    TAKE_OR_SKIP((std::vector<std::string>{"--seconds", "8", "--input", "input.txt", "--hide-ui"}), evolved);
    Picture before(start), after(evolved);
    ASSERT_TRUE(before.Ok() && after.Ok());
    const int own = PixelsOfColours(before, ownColours), left = PixelsOfColours(after, ownColours);
    EXPECT_GT(own, 0);
    // The head and legs keep their own colours; the body (most of the creature) takes the fire's.
    EXPECT_LT(left * 4, own * 3) << own << " pixels in the creature's own colours before, " << left << " after";
}

TEST_F(DesktopRunTest, TheDevelopersViewDrawsTheRoadsEdgesOverThePicture) {
    const std::filesystem::path plain = _dir / "plain.png", dev = _dir / "dev.png";
    TAKE_OR_SKIP((std::vector<std::string>{"--frames", "120", "--hide-ui"}), plain);
    TAKE_OR_SKIP((std::vector<std::string>{"--frames", "120", "--hide-ui", "--dev"}), dev);
    Picture without(plain), with(dev);
    ASSERT_TRUE(without.Ok() && with.Ok());
    // The edges are drawn in the gizmos' yellow, one pixel wide, over everything else.
    const Rgb yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f};
    auto yellowPixels = [&](const Picture& p) {
        int count = 0;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                count += Distance(p.At(x, y), yellow) < 0.1f;
        return count;
    };
    const int before = yellowPixels(without), after = yellowPixels(with);
    // Two edges a pixel wide from the creature to the horizon, partly smoothed away into the road's colours.
    EXPECT_GT(after, before + with.Height() / 8) << before << " yellow pixels without the view, " << after << " with";
}

TEST_F(DesktopRunTest, TheWindowSizeGivesThePictureSize) {
    const std::filesystem::path file = _dir / "small.png";
    TAKE_OR_SKIP((std::vector<std::string>{"--frames", "2", "--window", "120x200"}), file);
    Picture picture(file);
    EXPECT_EQ(picture.Width(), 120);
    EXPECT_EQ(picture.Height(), 200);
}

TEST_F(DesktopRunTest, AWindowRunsOnRealTimeForTheSecondsAsked) {
    if (!RunWithDisplay({"--seconds", "1", "--report", "r.json"}) ||
        _run.output.find("running the headless game") != std::string::npos)
        GTEST_SKIP() << "no window can be had here: " << _run.output;
    const json report = ReadJson(_dir / "r.json");
    const double seconds = report.at("seconds").get<double>();
    const int frames = report.at("frames").get<int>();
    EXPECT_GE(seconds, 1.0);
    // The last frame may be as long as the engine allows one frame to be, not longer.
    EXPECT_LE(seconds, 1.0 + 1.0 / 3.0 + 1e-3);
    EXPECT_GT(frames, 0);
    // Faster than the display can show would mean the loop is not waiting for it.
    EXPECT_LE(frames, 75);
}

TEST_F(DesktopRunTest, AWindowsRecordingReplaysHeadlessStateForState) {
    // The window steps at the fixed frame time while it records; the autoplay bot plays through the window's pointer.
    if (!RunWithDisplay({"--data-dir", "window", "--seed", "4", "--autoplay", "--record", "steps.txt", "--frames",
                         "360", "--window", "360x640", "--report", "window.json"}) ||
        _run.output.find("running the headless game") != std::string::npos)
        GTEST_SKIP() << "no window can be had here: " << _run.output;
    std::stringstream steps;
    steps << std::ifstream(_dir / "steps.txt").rdbuf();
    EXPECT_NE(steps.str().find(" drag "), std::string::npos) << steps.str();
    Outcome replay = RunEvorun({"--headless", "--data-dir", "replay", "--seed", "4", "--input", "steps.txt", "--frames",
                                "360", "--screen", "360x640", "--report", "replay.json"},
                               _dir.Path());
    ASSERT_EQ(replay.status, 0) << replay.output;
    const json window = ReadJson(_dir / "window.json"), headless = ReadJson(_dir / "replay.json");
    EXPECT_EQ(window["gameStates"], json({"Prestart", "Play"}));
    // Everything but the log's line count, which the window's word on the sound device adds to.
    for (const char* part : {"gameStates", "player", "settings", "analytics", "haptics", "ads", "screen", "frames"})
        EXPECT_EQ(window[part], headless[part]) << part;
}

/// A scene object of a dump by its path, with its screen rectangle (pixels from the bottom-left).
const json& DumpedObject(const json& dump, const std::string& path) {
    for (const json& scene : dump.at("scenes"))
        for (const json& o : scene.at("objects"))
            if (o.at("path") == path)
                return o;
    static const json none;
    ADD_FAILURE() << "no " << path << " in the scene";
    return none;
}

/// A component's "_color" as the dump wrote it.
Rgb DumpedColour(const json& object, const std::string& type) {
    for (const json& c : object.at("components"))
        if (c.at("type") == type)
            return ColourOf(c.at("fields").at("_color"));
    ADD_FAILURE() << "no " << type;
    return {};
}

/// Pixels of a picture inside a dumped object's screen rectangle, counted by `match`.
template <class F>
int CountIn(const Picture& picture, const json& object, F match) {
    const json& r = object.at("screenRect");
    const int x0 = static_cast<int>(r[0].get<float>()), w = static_cast<int>(r[2].get<float>());
    const int y0 = static_cast<int>(r[1].get<float>()), h = static_cast<int>(r[3].get<float>());
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            count += match(picture.At(x, picture.Height() - 1 - y)) ? 1 : 0;
    return count;
}

TEST_F(DesktopRunTest, TheLevelStartShowsItsNumberAndTheUpgradeOffersInTheirPlacesInTheCjkFont) {
    const std::filesystem::path file = _dir / "start.png";
    TAKE_OR_SKIP((std::vector<std::string>{"--frames", "120", "--window", "360x640", "--dump-scene", "dump.json"}),
                 file);
    Picture picture(file);
    ASSERT_TRUE(picture.Ok());
    const json dump = ReadJson(_dir / "dump.json");
    const std::string screen = "Game UI/Game Canvas/Level Start Screen/Safe Area/";
    const Rgb white{1, 1, 1};

    // "关卡 1": its strokes in white with their dark outline, inside the text's rectangle.
    const json& number = DumpedObject(dump, screen + "Level Number");
    EXPECT_GT(CountIn(picture, number, [&](Rgb c) { return Distance(c, white) < 0.1f; }), 60);
    EXPECT_GT(CountIn(picture, number, [](Rgb c) { return c.r + c.g + c.b < 0.6f; }), 30);

    for (const char* button : {"Health Upgrade Button", "Damage Upgrade Button"}) {
        const json& offer = DumpedObject(dump, screen + button);
        const Rgb face = DumpedColour(offer, "Engine::Image");
        const json& r = offer.at("screenRect");
        const int area = static_cast<int>(r[2].get<float>() * r[3].get<float>());
        // The offer's panel fills most of its rectangle (less its round corners and what lies on it) ...
        EXPECT_GT(CountIn(picture, offer, [&](Rgb c) { return Distance(c, face) < 0.08f; }), area / 3) << button;
        // ... and its title is written on it in white.
        const json& title = DumpedObject(dump, screen + button + "/Title");
        EXPECT_GT(CountIn(picture, title, [&](Rgb c) { return Distance(c, white) < 0.15f; }), 30) << button;
    }
}

TEST_F(DesktopRunTest, ClicksInTheWindowPressPlayAndDragsSteerAtAnyWindowSize) {
    // The same script in each window's own pixels: a click low in the middle presses play, a drag to the right
    // steers the creature right, by as much in either window.
    std::vector<double> offsets;
    for (const auto& [w, h] : {std::pair{360, 640}, std::pair{720, 1280}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        std::ofstream(_dir / "input.txt") << "at 1.5 tap " << w / 2 << " " << h / 4 << "\n"
                                          << "at 2.0 down " << w / 2 << " " << h / 4 << "\n"
                                          << "at 2.1 drag " << w * 3 / 4 << " " << h / 4 << " over 0.5\n"
                                          << "at 2.7 up\n";
        TAKE_OR_SKIP((std::vector<std::string>{"--seconds", "3.5", "--window", size, "--input", "input.txt", "--report",
                                               "r.json"}),
                     _dir / "play.png");
        const json report = ReadJson(_dir / "r.json");
        EXPECT_EQ(report.at("gameStates"), json({"Prestart", "Play"})) << size;
        offsets.push_back(report.at("player").at("lateralOffset").get<double>());
        EXPECT_GT(offsets.back(), 0.2) << size;
    }
    EXPECT_NEAR(offsets.front(), offsets.back(), 0.05);
}

TEST_F(DesktopRunTest, ARewardedAdShowsItsCardOverTheHeldGameUntilOneOfItsButtonsEndsIt) {
    constexpr int W = 360, H = 640;
    const Desktop::AdOverlay::Layout l = Desktop::AdOverlay::LayoutFor(W, H);
    struct Case {
        const char* name;
        const char* ads;            // the simulated network: its countdown ("watch") in seconds
        const Engine::Rect* button; // pressed 2 s after the ad starts
        std::vector<std::string> callbacks;
        bool rewarded, cardShown;
    };
    const Case cases[] = {
        // The network's callbacks reach the game on its frames, so none has come while it is held.
        {"left on screen", "watch=1.5", nullptr, {}, false, true},
        {"reward taken",
         "watch=1.5",
         &l.close,
         {"AdDisplayed", "AdRevenuePaid", "AdReceivedReward", "AdHidden"},
         true,
         false},
        // Before the countdown ends the close button gives nothing and the ad stays.
        {"reward pressed too early", "watch=10", &l.close, {}, false, true},
        {"skipped", "watch=10", &l.skip, {"AdDisplayed", "AdRevenuePaid", "AdHidden"}, false, false},
        {"failed", "watch=1.5", &l.fail, {"AdDisplayed", "AdRevenuePaid", "AdDisplayFailed"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The health offer's "看广告" on the start screen starts the ad.
        std::ofstream script(_dir / "input.txt");
        script << "at 2.5 tap 110 95\n";
        // Space under the ad is no tap on the game: the level does not start once the ad is gone.
        script << "at 3.5 key space\n";
        if (c.button)
            script << "at 4.5 tap " << c.button->Center().x << " " << c.button->Center().y << "\n";
        script.close();
        const std::string data = std::string("data-") + c.name;
        TAKE_OR_SKIP((std::vector<std::string>{"--seconds", "6", "--window",
                                               std::to_string(W) + "x" + std::to_string(H), "--input", "input.txt",
                                               "--report", "r.json", "--data-dir", data, "--ads", c.ads}),
                     _dir / "ad.png");
        Picture picture(_dir / "ad.png");
        ASSERT_TRUE(picture.Ok());
        const json report = ReadJson(_dir / "r.json");

        std::vector<std::string> callbacks;
        for (const json& call : report.at("ads"))
            if (call.at("adUnit") == "rewarded" && call.at("callback") != "AdLoaded")
                callbacks.push_back(call.at("callback"));
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(report.at("gameStates"), json({"Prestart"}));
        EXPECT_EQ(report.at("settings").contains("HealthModificationLevel"), c.rewarded) << report.at("settings");
        // The card's yellow beside its picture while the ad is up.
        const Rgb card = picture.At(static_cast<int>(l.card.x + 15 * l.unit),
                                    H - 1 - static_cast<int>(l.card.y + l.card.height * 0.5f));
        EXPECT_EQ(Distance(card, {1.0f, 0.78f, 0.2f}) < 0.05f, c.cardShown);
        const int frames = report.at("frames").get<int>();
        if (c.cardShown) {
            // The game under it is dimmed, and held: no frame stepped since the ad started.
            const Rgb corner = picture.At(5, H - 5);
            EXPECT_LT((corner.r + corner.g + corner.b) / 3.0f, 0.15f);
            EXPECT_LT(frames, 160);
        } else {
            // Held while it was up, the game stepped fewer frames than the run's six seconds.
            EXPECT_LT(frames, 360);
        }
    }
}

/// The frame in a log line "...frame N" that starts with `prefix`; -1 when there is no such line.
int FrameIn(const std::string& log, const std::string& prefix) {
    const std::size_t at = log.find(prefix);
    return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + prefix.size());
}

TEST_F(DesktopRunTest, AWindowInTheBackgroundHoldsTheGameUntilItIsInFrontAgain) {
    if (!EvorunTest::VirtualDisplay::Export())
        GTEST_SKIP() << "no display: " << EvorunTest::VirtualDisplay::Problem();
    // Another window takes the keyboard focus for a second and a half, then gives it back, as a person switching
    // to another program and back would.
    std::atomic<bool> found = false;
    std::thread other([&] { found = AppTest::SwitchAwayFromWindow("evorun", 0.8, 1.5); });
    const bool ran = RunWithDisplay({"--seconds", "4", "--window", "360x640", "--report", "r.json"});
    other.join();
    if (!ran || _run.output.find("running the headless game") != std::string::npos)
        GTEST_SKIP() << "no window can be had here: " << _run.output;
    ASSERT_TRUE(found) << "the game's window never showed: " << _run.output;
    // Not one frame in the background, and the game's time is the run's four seconds, the time away not counted.
    const int held = FrameIn(_run.output, "In the background: the game holds at frame ");
    const int resumed = FrameIn(_run.output, "In front again: the game goes on from frame ");
    EXPECT_GT(held, 0) << _run.output;
    EXPECT_EQ(held, resumed) << _run.output;
    EXPECT_NEAR(ReadJson(_dir / "r.json").at("seconds").get<double>(), 4.0, 0.05);
}

TEST_F(DesktopRunTest, TheBotInAWindowWatchesTheContinuesAdToItsEndAndClaimsItsReward) {
    // A bot of skill 0 dies on the meteorites' level; the continue's ad plays as the placeholder ad, which waits for
    // a press: the bot presses the claim once the countdown is over, and the run goes on to the battle.
    TAKE_OR_SKIP((std::vector<std::string>{"--seconds", "60", "--window", "360x640", "--autoplay=0", "--pref",
                                           "PrivacyAccepted=i:1", "--pref", "LevelNumber=i:24", "--report", "r.json"}),
                 _dir / "continued.png");
    const json report = ReadJson(_dir / "r.json");
    ASSERT_EQ(report["loseReasons"].size(), 1u) << report["loseReasons"].dump();
    int rewards = 0;
    for (const json& ad : report["ads"])
        rewards += ad["callback"] == "AdReceivedReward";
    EXPECT_EQ(rewards, 1) << report["ads"].dump();
    EXPECT_EQ(report["gameStates"].back(), "Finish") << report["gameStates"].dump();
}

TEST_F(DesktopRunTest, SpaceOrEnterPressesPlayAndTheArrowsSteer) {
    struct Case {
        const char* play;
        const char* steer;
        double side;
    };
    for (const Case& c : {Case{"space", "right", 1.0}, Case{"enter", "left", -1.0}}) {
        SCOPED_TRACE(c.play);
        // A held arrow is a key down for as long as the script holds it: here, two frames at a time, ten times.
        std::ofstream script(_dir / "input.txt");
        script << "at 1.5 key " << c.play << "\n";
        for (int i = 0; i < 10; ++i)
            script << "at " << 2.0 + i * 0.05 << " key " << c.steer << "\n";
        script.close();
        TAKE_OR_SKIP((std::vector<std::string>{"--seconds", "3", "--window", "360x640", "--input", "input.txt",
                                               "--report", "r.json", "--data-dir", std::string("data-") + c.play}),
                     _dir / "keys.png");
        const json report = ReadJson(_dir / "r.json");
        EXPECT_EQ(report.at("gameStates"), json({"Prestart", "Play"}));
        EXPECT_GT(report.at("player").at("lateralOffset").get<double>() * c.side, 0.05);
    }
}

TEST_F(DesktopRunTest, SpaceAndEnterTapInTheBattleAsClicksDo) {
    // The first level steered through its fires in a 360x640 window, then only keys: Space and Enter in turn,
    // five a second, from the track's end to the boss's fall (without taps the boss wins).
    std::ostringstream script;
    script << AppTest::ScaledScript(AppTest::SteerThroughTheFires, 1.0 / 3.0);
    for (int i = 0; i < 300; ++i)
        script << "at " << 10.0 + i * 0.2 << " key " << (i % 2 ? "enter" : "space") << "\n";
    std::ofstream(_dir / "input.txt") << script.str();
    TAKE_OR_SKIP((std::vector<std::string>{"--seconds", "75", "--window", "360x640", "--input", "input.txt", "--report",
                                           "r.json"}),
                 _dir / "battle.png");
    const json report = ReadJson(_dir / "r.json");
    EXPECT_EQ(report.at("gameStates"), json({"Prestart", "Play", "Prefinish", "Finish", "Win"}));
    EXPECT_LE(report.at("battle").at("enemyHp").get<int>(), 0);
}

TEST(DesktopFallback, WithoutADisplayTheGameSaysSoOnceAndRunsHeadless) {
    EvorunTest::TempDirectory dir;
    Outcome run = RunEvorun({"--frames", "3", "--report", "r.json"}, dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string line =
        "evorun: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running the headless game\n";
    EXPECT_EQ(run.output.rfind(line, 0), 0u) << run.output;
    EXPECT_EQ(run.output.find("evorun: ", line.size()), std::string::npos) << run.output;
    EXPECT_EQ(ReadJson(dir / "r.json").at("frames"), 3);

    // A picture needs no display: it is drawn in an offscreen context, where the driver has one.
    const char* asan = std::getenv("ASAN_OPTIONS");
    Outcome screenshot = RunEvorun({"--screenshot", "s.png", "--frames", "3"}, dir.Path(),
                                   {std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"});
    if (screenshot.status == 3) {
        EXPECT_NE(screenshot.output.find("evorun: no OpenGL context for the screenshot: no display"), std::string::npos)
            << screenshot.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "s.png"));
    } else {
        EXPECT_EQ(screenshot.status, 0) << screenshot.output;
        EXPECT_TRUE(Picture(dir / "s.png").Ok());
    }
}

} // namespace
