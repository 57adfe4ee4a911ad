// Fuzz target: a data file as the game loads it (a scene, an object template or a data asset), with its
// references to objects, components, templates and assets resolved against the shipped resources. Bad input must
// end in a `LoadError`, never in a crash, a hang or any other exception.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/resources/scene_loader.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* InputPath = "fuzz/input.json";

/// A resources folder whose entries link to the shipped ones, with a folder of its own for the input.
fs::path MakeRoot() {
    const fs::path shipped = fs::path(EVORUN_SOURCE_DIR) / "resources";
    const fs::path root = fs::temp_directory_path() / ("evorun-fuzz-data-file-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "fuzz");
    for (const auto& entry : fs::directory_iterator(shipped))
        fs::create_symlink(entry.path(), root / entry.path().filename());
    return root;
}

struct Fixture {
    fs::path root = MakeRoot();
    Fixture() {
        Engine::Debug::SetEchoToStandardError(false);
        Engine::Resources::SetRoot(root);
        Engine::ProjectSettings::LoadFromResources();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    std::ofstream(fixture.root / InputPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::Runtime::Reset();
    try {
        Engine::Object* loaded = Engine::Resources::LoadOrThrow(InputPath);
        // Scenes and templates share one format; building one resolves its references.
        if (const auto* objects = dynamic_cast<Engine::ObjectTemplate*>(loaded))
            for (Engine::SceneObject* root : Engine::SceneLoader::Build(*objects->Document(), objects->File()))
                Engine::Object::DestroyImmediate(root);
    } catch (const Engine::LoadError&) {
    }
    return 0;
}
