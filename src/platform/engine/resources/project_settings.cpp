// The project file.
#include "platform/engine/resources/project_settings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/layers.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/resources.h"

namespace Engine {
namespace {

// Reads the project file into a local settings object, checks it, and moves it over one
// function-local static only when everything has passed, so a `LoadError` leaves the earlier
// settings in place. `Current` and the loader return references to that same static, so a
// reference taken earlier shows the new values after a reload. The two lookups translate between
// layer names and numbers, a name's position in the array being its number.
ProjectSettings& CurrentSettings() {
    static ProjectSettings settings;
    return settings;
}

} // namespace

const ProjectSettings& ProjectSettings::Current() {
    return CurrentSettings();
}

const ProjectSettings& ProjectSettings::LoadFromResources(const std::string& path) {
    nlohmann::json doc = JsonFile::Read(Resources::FullPath(path).string(), path);
    if (!doc.is_object())
        throw LoadError(path, "", "an object, not " + JsonFile::KindName(doc));
    ProjectSettings s;
    // An unknown key fails the load, so a misspelt optional key cannot pass as its default.
    for (const auto& [key, item] : doc.items())
        if (key != "scenes" && key != "layers" && key != "productName" && key != "frameTime" && key != "developerBuild")
            throw LoadError(path, JsonFile::Child("", key),
                            "one of scenes, layers, productName, frameTime, developerBuild");
    auto scenes = doc.find("scenes");
    if (scenes == doc.end() || !scenes->is_array())
        throw LoadError(path, "/scenes", "an array of scenes");
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& e = (*scenes)[i];
        std::string at = JsonFile::Child("/scenes", i);
        // With both keys known to be present, a size of 2 rules out a third key.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("path") ||
            !e["path"].is_string() || e.size() != 2)
            throw LoadError(path, at, "{\"name\": string, \"path\": string}");
        s._scenes.push_back({e["name"].get<std::string>(), e["path"].get<std::string>()});
    }
    if (auto layers = doc.find("layers"); layers != doc.end()) {
        if (!layers->is_array() || layers->size() > static_cast<std::size_t>(Layers::Count))
            throw LoadError(path, "/layers", "an array of at most 32 layer names");
        // Drops the built-in "Default" entry so that the file's first name lands on index 0;
        // without a `layers` key that entry stays.
        s._layers.clear();
        for (std::size_t i = 0; i < layers->size(); ++i) {
            if (!(*layers)[i].is_string())
                throw LoadError(path, JsonFile::Child("/layers", i), "a layer name (a string, empty for none)");
            s._layers.push_back((*layers)[i].get<std::string>());
        }
    }
    if (auto name = doc.find("productName"); name != doc.end()) {
        if (!name->is_string())
            throw LoadError(path, "/productName", "a string");
        s._productName = name->get<std::string>();
    }
    if (auto ft = doc.find("frameTime"); ft != doc.end()) {
        if (!ft->is_number() || ft->get<double>() <= 0.0 || ft->get<double>() > 1.0)
            throw LoadError(path, "/frameTime", "a number of seconds in (0, 1]");
        s._frameTime = ft->get<float>();
    }
    if (auto dev = doc.find("developerBuild"); dev != doc.end()) {
        if (!dev->is_boolean())
            throw LoadError(path, "/developerBuild", "true or false");
        s._developerBuild = dev->get<bool>();
    }
    CurrentSettings() = std::move(s);
    return CurrentSettings();
}

int ProjectSettings::LayerIndex(const std::string& name) const {
    // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
    // of them.
    if (name.empty())
        return -1;
    // The lowest index wins when a name is listed twice.
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string ProjectSettings::LayerName(int layer) const {
    // With three names listed, layer 2 gives the third name, while layers 3 and -1 give an empty
    // string.
    return layer >= 0 && static_cast<std::size_t>(layer) < _layers.size() ? _layers[static_cast<std::size_t>(layer)]
                                                                          : std::string();
}

} // namespace Engine
