// The shipped canvases laid out at two screen sizes, with a notch safe area, and across a resize at run time:
// every rect's placement must match the recorded one, so layout changes that only make it cheaper stay
// invisible. Set EVORUN_WRITE_UI_LAYOUT=FILE to record the placements again (after a deliberate change).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/file_scene_source.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/rect_transform.h"
#include "screen_framework/safe_area/safe_area_rect.h"
#include "support/engine_fixture.h"

namespace {

using nlohmann::json;

constexpr float FrameTime = 1.0f / 60.0f;

struct ScreenSetup {
    int width;
    int height;
    /// Empty: the whole screen.
    Engine::Rect safeArea;
};

const ScreenSetup Phone{1080, 1920, {}};
const ScreenSetup Tablet{1536, 2048, {}};
// A tall phone with a notch at the top and a home bar at the bottom.
const ScreenSetup NotchedPhone{1125, 2436, {0.0f, 102.0f, 1125.0f, 2202.0f}};

void Apply(const ScreenSetup& s) {
    Engine::Screen::SetSize(s.width, s.height);
    if (s.safeArea.width > 0.0f)
        Engine::Screen::SetSafeArea(s.safeArea);
}

json Pair(Engine::Vector2 v) {
    return json::array({v.x, v.y});
}
json Quad(Engine::Rect r) {
    return json::array({r.x, r.y, r.width, r.height});
}

void Record(const Engine::SceneObject* o, const std::string& path, json& out) {
    if (const auto* rt = dynamic_cast<const Engine::RectTransform*>(o->GetTransform())) {
        const Engine::Vector3 local = rt->LocalPosition();
        const Engine::Vector3 scale = rt->LocalScale();
        out[path] = {{"local", json::array({local.x, local.y})},
                     {"scale", json::array({scale.x, scale.y})},
                     {"anchored", Pair(rt->AnchoredPosition())},
                     {"rect", Quad(rt->GetRect())},
                     {"screen", Quad(rt->ScreenRect())}};
    }
    const auto& children = o->GetTransform()->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Engine::SceneObject* child = children[i]->GetSceneObject();
        Record(child, path + "/" + std::to_string(i) + ":" + child->GetName(), out);
    }
}

json Snapshot() {
    json out = json::object();
    std::vector<Engine::SceneObject*> roots;
    Engine::SceneManager::Roots(roots);
    for (std::size_t i = 0; i < roots.size(); ++i)
        Record(roots[i], std::to_string(i) + ":" + roots[i]->GetName(), out);
    return out;
}

Engine::RectTransform* AddRect(const char* name, Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                               Engine::Vector2 size) {
    auto* rt = static_cast<Engine::RectTransform*>(
        Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent)->GetTransform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

/// The shipped canvases use few layout features; this one, built like a typical phone screen, uses the rest:
/// a scaler that follows the screen, a safe-area rect kept up to date, stretched and corner-anchored rects,
/// pivots off the centre, a scaled rect and one moved through its transform.
void AddPhoneScreen() {
    Engine::SceneObject* canvas = Engine::SceneObject::CreateWith<Engine::RectTransform>("Phone Screen");
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    Engine::SceneObject* safe = Engine::SceneObject::CreateWith<Engine::RectTransform>("Safe Area", canvas);
    static_cast<Engine::RectTransform*>(safe->GetTransform())->Stretch();
    auto* safeRect = safe->AddComponent<Corvane::UIScalingToolkit::SafeAreaRect>();
    const Reflect::Type& type = safeRect->GetType();
    *static_cast<bool*>(type.FindField("_overrideSettings")->address(type.CastRaw(safeRect))) = true;
    *static_cast<bool*>(type.FindField("_updateEveryFrame")->address(type.CastRaw(safeRect))) = true;

    Engine::RectTransform* bar = AddRect("Top Bar", safe, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
    Engine::RectTransform* coins =
        AddRect("Coins", bar->GetSceneObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 80});
    AddRect("Label", coins->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -8});
    Engine::RectTransform* button = AddRect("Play", safe, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {400, 140});
    button->SetLocalScale({1.2f, 1.2f, 1.0f});
    AddRect("Play Label", button->GetSceneObject(), {0.1f, 0.2f}, {0.9f, 0.8f}, {0, 1}, {4, -2}, {0, 0});
    Engine::RectTransform* panel =
        AddRect("Panel", safe, {0.1f, 0.25f}, {0.9f, 0.75f}, {0.25f, 0.75f}, {10, -30}, {-20, 40});
    AddRect("Corner", panel->GetSceneObject(), {0, 0}, {0, 0}, {0, 0}, {8, 8}, {64, 64});
    // Moved through the transform, as a tween does: the anchored position follows.
    button->SetPosition(button->Position() + Engine::Vector3(30.0f, 12.0f, 0.0f));
}

class UiLayoutScenarioTest : public TestSupport::EngineTest {
protected:
    /// The bootstrap scene handing over to the game scene, then settled.
    static void StartGame(const ScreenSetup& screen) {
        Apply(screen);
        Engine::Resources::SetRoot(EVORUN_SOURCE_DIR "/resources");
        Engine::ProjectSettings::LoadFromResources();
        Engine::SceneManager::SetSource(std::make_shared<Engine::FileSceneSource>());
        ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
        Step(240, FrameTime);
        AddPhoneScreen();
        Step(2, FrameTime);
    }
};

void ExpectSame(const json& expected, const json& actual, const std::string& where) {
    const char* const recordAgain = " (when the shipped canvases were changed on purpose, record them again with "
                                    "EVORUN_WRITE_UI_LAYOUT=tests/app/data/ui_layout.json)";
    ASSERT_EQ(expected.size(), actual.size()) << where << ": a different set of rects" << recordAgain;
    for (const auto& [path, fields] : expected.items()) {
        ASSERT_TRUE(actual.contains(path)) << where << ": " << path << " is missing" << recordAgain;
        for (const auto& [name, values] : fields.items())
            for (std::size_t i = 0; i < values.size(); ++i) {
                const float want = values[i].get<float>();
                const float got = actual[path][name][i].get<float>();
                // Screen pixels: a thousandth is far below anything a player could see.
                EXPECT_NEAR(want, got, 1e-3f * std::max(1.0f, std::abs(want)))
                    << where << ": " << path << " " << name << "[" << i << "]";
            }
    }
}

TEST_F(UiLayoutScenarioTest, EveryShippedRectKeepsItsPlacementAcrossScreensSafeAreasAndAResize) {
    json actual;
    struct Case {
        const char* name;
        ScreenSetup start;
        const ScreenSetup* resizeTo;
    };
    const Case cases[] = {
        {"phone", Phone, nullptr},
        {"tablet", Tablet, nullptr},
        {"notched phone", NotchedPhone, nullptr},
        {"phone resized to a notched phone", Phone, &NotchedPhone},
    };
    for (const Case& c : cases) {
        Engine::Runtime::Reset();
        StartGame(c.start);
        if (c.resizeTo) {
            Apply(*c.resizeTo);
            Step(30, FrameTime);
        }
        actual[c.name] = Snapshot();
        EXPECT_GT(actual[c.name].size(), 30u) << c.name << ": the game scene's canvases did not load";
    }

    if (const char* out = std::getenv("EVORUN_WRITE_UI_LAYOUT")) {
        std::ofstream(out) << actual.dump(1) << "\n";
        GTEST_SKIP() << "recorded to " << out;
    }
    const std::string recorded = EVORUN_SOURCE_DIR "/tests/app/data/ui_layout.json";
    std::ifstream in(recorded);
    ASSERT_TRUE(in) << "missing " << recorded;
    const json expected = json::parse(in);
    for (const Case& c : cases)
        ExpectSame(expected.at(c.name), actual[c.name], c.name);
}

} // namespace
