// A self-check of a built scene: every resolver's report, printed, and whether every injectable need resolves.
#pragma once

#include <ostream>

#include "platform/engine/core/scene.h"

namespace Corvane::DIFramework::Reporting {

/// Prints, for each resolver of the scene (inactive objects included), the components it would inject, each
/// need and where it would be found. Builds and injects nothing. True when no injectable need is unresolved
/// and no component is refused as not injectable.
bool CheckScene(const Engine::Scene& scene, std::ostream& out);

} // namespace Corvane::DIFramework::Reporting
