// A scene file with a root container, nested resolvers and a fallback container, loaded and woken.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/dependency_source.h"
#include "di/injection_test_types.h"
#include "di/resolver.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/scene_loader.h"

namespace DiScene {

// Loads a scene file and checks where each Construct argument came from and in which order the
// calls ran. The components write their Awake calls, and where they have one their Construct call,
// to the shared trace, so injection and waking can be compared in one list. The scene is built
// inside a wake batch and wakes when the batch ends. Activating an inactive subtree afterwards
// shows a nested resolver running late.
struct IClock {
    virtual ~IClock() = default;
};

/// Adds "Awake <object name> <type name>" to the call trace.
struct Traced : Engine::Behaviour {
    // The type is taken at run time, so this one Awake serves all derived components. A Body on
    // the object Car gives "Awake Car Body", which keeps it apart from the Car component on the
    // same object.
    void Awake() override {
        DiTests::Calls().Add("Awake " + GetSceneObject()->GetName() + " " + std::string(GetType().Name()));
    }
};

/// Reached only through the list container on the root container.
struct Clock : Traced, IClock {};
/// Reached only through the fallback container: it sits outside every resolver.
struct Radio : Traced {};
struct Weather : Traced {};
struct Body : Traced {};
struct Wheel : Traced {};
struct Lamp : Traced {};

// Each parameter is met from a different place: the component's own object, the resolver's
// children, its parents, the list container and the fallback container. One Construct call thus
// covers the whole search.
struct Car : Traced {
    void Construct(Body* b, Wheel* w, Weather* s, IClock* c, Radio* r) {
        body = b;
        wheel = w;
        weather = s;
        clock = c;
        radio = r;
        // Counts the calls, so that a second injection by another resolver would show up even if
        // it passed the same arguments.
        ++constructs;
        DiTests::Calls().Add("Construct " + GetSceneObject()->GetName());
    }
    Body* body = nullptr;
    Wheel* wheel = nullptr;
    Weather* weather = nullptr;
    IClock* clock = nullptr;
    Radio* radio = nullptr;
    int constructs = 0;
};

// Lives below the nested resolver on Depot. Lamps exist both above that resolver and among its
// children, so the one received shows which sources were searched.
struct Mechanic : Traced {
    void Construct(Lamp* l, IClock* c) {
        lamp = l;
        clock = c;
        ++constructs;
        DiTests::Calls().Add("Construct " + GetSceneObject()->GetName());
    }
    Lamp* lamp = nullptr;
    IClock* clock = nullptr;
    int constructs = 0;
};

// Starts below an inactive object, so its fields stay null and its count 0 until the test
// activates the trailer.
struct Hitch : Traced {
    void Construct(Body* b, Lamp* l) {
        body = b;
        lamp = l;
        ++constructs;
        DiTests::Calls().Add("Construct " + GetSceneObject()->GetName());
    }
    Body* body = nullptr;
    Lamp* lamp = nullptr;
    int constructs = 0;
};

namespace {

// Clock names IClock as a second base, which links a request for the interface to the component.
// Traced leads the chain on to Behaviour for the other types.
[[maybe_unused]] const Reflect::Registrar registrations[] = {
    Reflect::Class<IClock>("DiScene::IClock"),
    Reflect::Class<Traced>("DiScene::Traced").Base<Engine::Behaviour>(),
    Reflect::Class<Clock>("DiScene::Clock").Base<Traced>().Base<IClock>(),
    Reflect::Class<Radio>("DiScene::Radio").Base<Traced>(),
    Reflect::Class<Weather>("DiScene::Weather").Base<Traced>(),
    Reflect::Class<Body>("DiScene::Body").Base<Traced>(),
    Reflect::Class<Wheel>("DiScene::Wheel").Base<Traced>(),
    Reflect::Class<Lamp>("DiScene::Lamp").Base<Traced>(),
    Reflect::Class<Car>("DiScene::Car").Base<Traced>().Method("Construct", &Car::Construct),
    Reflect::Class<Mechanic>("DiScene::Mechanic").Base<Traced>().Method("Construct", &Mechanic::Construct),
    Reflect::Class<Hitch>("DiScene::Hitch").Base<Traced>().Method("Construct", &Hitch::Construct),
};

using Corvane::DIFramework::DependencySource;
using Corvane::DIFramework::Resolver;
using Engine::SceneObject;

using SceneFileInjectionTest = DiTests::InjectionTest;

const char* const SceneFile = "tests/di/data/nested_resolvers.scene.json";

/// A descendant of a root of the active scene by "Root/Child/..."; inactive objects included.
SceneObject* At(const std::vector<SceneObject*>& roots, std::string_view path) {
    // Without a slash this is npos, and substr(0, npos) is then the whole path, so the same name
    // comparison works for a bare root name.
    auto slash = path.find('/');
    for (SceneObject* root : roots) {
        if (root->GetName() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return root;
        // For "Level/World/Car" the root is Level and the search below it is for "World/Car". If
        // that fails, the loop goes on, so another root with the same name still gets its turn.
        if (Engine::Transform* t = root->GetTransform()->Find(path.substr(slash + 1)))
            return t->GetSceneObject();
    }
    // Records the failure without ending the test, and the null result lets ComponentAt finish
    // normally.
    ADD_FAILURE() << "no object at " << path;
    return nullptr;
}

// Returns null and records a non-fatal failure when the object or the component is missing. A
// caller that dereferences the result must assert it first.
template <class T>
T* ComponentAt(const std::vector<SceneObject*>& roots, std::string_view path) {
    SceneObject* obj = At(roots, path);
    T* component = obj ? obj->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return component;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.starts_with(prefix);
}

TEST_F(SceneFileInjectionTest, ALoadedSceneRunsEveryConstructWithItsCollaboratorsBeforeAnyOtherAwake) {
    std::vector<SceneObject*> roots;
    {
        // Holds back waking until the closing brace. The resolver can therefore be inspected as
        // loaded, before any Construct or Awake has run.
        Engine::WakeBatch batch;
        roots = Engine::SceneLoader::Build(
            Engine::JsonFile::Read(std::string(EVORUN_SOURCE_DIR) + "/" + SceneFile, SceneFile), SceneFile);
        Resolver* depotResolver = ComponentAt<Resolver>(roots, "Level/World/Depot");
        ASSERT_NE(depotResolver, nullptr);
        // Children is absent from this set. That is why Mechanic later receives the lamp on World
        // and not the one on the shelf below Depot.
        EXPECT_EQ(depotResolver->EffectiveDependencySource(),
                  DependencySource::Local | DependencySource::Parent | DependencySource::Global);
    }
    // The streamed message is evaluated only when the assertion fails, so index 0 is never read
    // from an empty list.
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];

    auto* car = ComponentAt<Car>(roots, "Level/World/Car");
    auto* mechanic = ComponentAt<Mechanic>(roots, "Level/World/Depot/Mechanic");
    auto* hitch = ComponentAt<Hitch>(roots, "Level/World/Car/Trailer/Hitch");
    auto* clock = ComponentAt<Clock>(roots, "Root/Clock");
    ASSERT_TRUE(car && mechanic && hitch && clock);

    EXPECT_EQ(car->constructs, 1);
    EXPECT_EQ(car->body, ComponentAt<Body>(roots, "Level/World/Car")) << "its own object before the resolver's";
    EXPECT_EQ(car->wheel, ComponentAt<Wheel>(roots, "Level/World/Car/Wheel")) << "from the resolver's children";
    EXPECT_EQ(car->weather, ComponentAt<Weather>(roots, "Level")) << "from the resolver's parents";
    // IClock is a second base of Clock, so its subobject may have another address. The cast makes
    // the comparison use the interface pointer that Construct received.
    EXPECT_EQ(car->clock, static_cast<IClock*>(clock)) << "from the list container";
    EXPECT_EQ(car->radio, ComponentAt<Radio>(roots, "Radio Tower")) << "from the fallback container";

    EXPECT_EQ(mechanic->constructs, 1) << "the outer run stops at the nested resolver";
    EXPECT_EQ(mechanic->lamp, ComponentAt<Lamp>(roots, "Level/World"))
        << "the file's sources leave out the children, where the shelf's lamp is";
    EXPECT_EQ(mechanic->clock, static_cast<IClock*>(clock));

    EXPECT_EQ(hitch->constructs, 0) << "its object is inactive";

    // This is a reference to the live trace. After the Clear below it shows the new entries
    // without being fetched again.
    const auto& calls = DiTests::Calls().Entries();
    // Keeps begin() + 2 in the checks below within the list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2),
              (std::vector<std::string>{"Construct Car", "Construct Mechanic"}));
    EXPECT_TRUE(std::none_of(calls.begin() + 2, calls.end(), [](const std::string& c) {
        return StartsWith(c, "Construct");
    })) << "every Construct comes before the first Awake";
    // Only the number of calls is checked here, once for each component, and not their order among
    // themselves.
    for (const char* awake :
         {"Awake Clock Clock", "Awake Radio Tower Radio", "Awake Level Weather", "Awake World Body", "Awake World Lamp",
          "Awake Car Car", "Awake Car Body", "Awake Wheel Wheel", "Awake Mechanic Mechanic", "Awake Shelf Lamp"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(awake)), 1) << awake;

    // Drops the entries of the first wake, so that the first entry afterwards must come from
    // activating the trailer.
    DiTests::Calls().Clear();
    // No batch is open here, so the subtree is injected and woken within this call, and the checks
    // follow without a frame step.
    At(roots, "Level/World/Car/Trailer")->SetActive(true);
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
    EXPECT_EQ(hitch->constructs, 1) << "the nested resolver runs when its object is first activated";
    EXPECT_EQ(hitch->body, ComponentAt<Body>(roots, "Level/World/Car")) << "the nearest parent's";
    EXPECT_EQ(hitch->lamp, ComponentAt<Lamp>(roots, "Level/World/Car/Trailer/Tail Light"))
        << "its own children before the world's lamp above it";
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Construct Hitch");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("Awake Hitch Hitch")), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("Awake Tail Light Lamp")), 1);
}

} // namespace
} // namespace DiScene
