// A JSON picture of the loaded scenes: every object's path, active flags, components and serialized fields.
#pragma once

#include <nlohmann/json.hpp>

namespace App {

class SceneDump {
public:
    /// {"activeScene": {name, buildIndex}, "scenes": [{name, buildIndex, objects: [...]}, ...]}, the active scene
    /// first, then the objects kept across scene loads.
    static nlohmann::json Capture();
};

} // namespace App
