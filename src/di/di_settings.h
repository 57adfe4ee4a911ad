// The injection library's settings asset, loaded from the resources under "DI Settings".
#pragma once

#include <regex>
#include <string>

#include "di/dependency_source.h"
#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace Corvane::DIFramework {

class DiSettings final : public Engine::DataAsset {
public:
    static constexpr const char* AssetName = "DI Settings";
    static constexpr const char* AssetNameWithExtension = "DI Settings.asset";

    DiSettings() = default;

    /// Loads the asset on first need; without one, logs a warning and creates (but never saves) the defaults.
    /// The answer is kept until that object is destroyed.
    static bool TryGetInstance(DiSettings*& settings);

    DependencySource DefaultDependencySource() const { return _defaultDependencySource; }
    bool ShowIconsInHierarchy() const { return _showIconsInHierarchy; }
    bool ShowMissingResolverWarnings() const { return _showMissingResolverWarnings; }
    bool UseBakedData() const { return _useBakedData; }
    bool BakeOnBuild() const { return _bakeOnBuild; }

    /// Whether a code module (a library target such as "evorun_game_flow") gets baked functions.
    bool ShouldBeBaked(const char* assembly) const;

    /// Design-time: called after the asset was edited.
    void OnValidate();

private:
    static const Reflect::Registrar _registration;

    static DiSettings* Instance();

    DependencySource _defaultDependencySource = DependencySources::All;
    bool _showIconsInHierarchy = true;
    bool _showMissingResolverWarnings = true;
    bool _useBakedData = true;
    bool _bakeOnBuild = false;
    std::string _bakedAssembliesRegex =
        "^evorun_(game_flow|player|track|battle|progression|screens|feedback|ads_analytics)$";

    /// Compiled on demand from `_bakedAssembliesRegex`.
    mutable std::string _compiledPattern;
    mutable std::regex _compiled;
    mutable bool _hasCompiled = false;
};

} // namespace Corvane::DIFramework
