// Components and assets for the resource tests, and a fixture whose resources folder is in a fresh directory.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_event.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace ResourceTest {

enum class Mode { Walk, Run };
enum class Senses { Sight = 1, Hearing = 2, Smell = 4 };

class Note final : public Engine::DataAsset {
public:
    int _value = 0;
    Engine::Ref<Note> _next;

private:
    static const Reflect::Registrar _registration;
};

class Holder final : public Engine::Behaviour {
public:
    int _count = 0;
    float _speed = 1.0f;
    std::string _label;
    Mode _mode = Mode::Walk;
    Senses _senses = Senses::Sight;
    std::vector<int> _list;
    Engine::Vector3 _offset;
    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Holder> _other;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Note> _note;
    Engine::Ref<Engine::ObjectTemplate> _template;
    Engine::SceneEvent _onHit;

    void Hit() { ++hits; }
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Start() override { order.push_back("Start"); }
    void Update() override { order.push_back("Update"); }

    int hits = 0;
    int awakes = 0;
    int enables = 0;
    std::vector<std::string> order;

private:
    static const Reflect::Registrar _registration;
};

/// Copies its template when it wakes (`_onAwake`) or when it starts.
class Spawner final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ObjectTemplate> _template;
    bool _onAwake = false;

    void Awake() override;
    void Start() override;

private:
    static const Reflect::Registrar _registration;
};

/// Registered as one per object.
class Single final : public Engine::Behaviour {
    static const Reflect::Registrar _registration;
};

/// The resources folder is a subfolder of a fresh directory, so that a test can put files beside it.
class ResourceTestBase : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(Root());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Resources::SetRoot("resources");
    }
    std::filesystem::path Root() const { return dir / "resources"; }
    /// Writes `path` inside the resources folder.
    void Write(const std::string& path, const std::string& text) const { WriteAt(Root() / path, text); }
    static void WriteAt(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    EvorunTest::TempDirectory dir;
};

} // namespace ResourceTest
