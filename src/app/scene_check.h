// `evorun --check-scene`: loads a scene file without running it and reports what its resolvers would inject.
#pragma once

#include <ostream>
#include <string>

namespace App {

/// 0 when every injectable need resolves, 1 when one does not, 2 when the file cannot be loaded
/// (the loader's error is printed to `err`).
int CheckSceneFile(const std::string& path, const std::string& resourcesFolder, std::ostream& out, std::ostream& err);

} // namespace App
