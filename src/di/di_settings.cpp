// Loading the settings asset and the module filter for baking.
#include "di/di_settings.h"

#include "di/exceptions/errors.h"
#include "di/resources_bridge.h"
#include "platform/engine/core/debug.h"

namespace Corvane::DIFramework {
namespace {

// Holds one settings object for the whole process and matches module names against its pattern.
// Instance returns the held object while it lives, then tries the resources, then builds defaults.
// OnValidate may change the pattern text, and the next ShouldBeBaked call notices the difference
// and recompiles.
Engine::Ref<DiSettings>& CurrentInstance() {
    static Engine::Ref<DiSettings> instance;
    return instance;
}

std::string Trim(const std::string& s) {
    const char* spaces = " \t\r\n\f\v";
    std::size_t first = s.find_first_not_of(spaces);
    // Text made only of white space has no first character to keep, so it becomes empty.
    if (first == std::string::npos)
        return {};
    // Both positions are inclusive, hence the + 1: for " ab " they are 1 and 2, giving length 2.
    return s.substr(first, s.find_last_not_of(spaces) - first + 1);
}

} // namespace

// The compiled regex, its source text and its flag are not registered, since they are derived from
// the pattern.
const Reflect::Registrar DiSettings::_registration =
    Reflect::Class<DiSettings>("Corvane::DIFramework::DiSettings")
        .Base<Engine::DataAsset>()
        .Field("_defaultDependencySource", &DiSettings::_defaultDependencySource)
        .Field("_showIconsInHierarchy", &DiSettings::_showIconsInHierarchy)
        .Field("_showMissingResolverWarnings", &DiSettings::_showMissingResolverWarnings)
        .Field("_useBakedData", &DiSettings::_useBakedData)
        .Field("_bakeOnBuild", &DiSettings::_bakeOnBuild)
        .Field("_bakedAssembliesRegex", &DiSettings::_bakedAssembliesRegex);

DiSettings* DiSettings::Instance() {
    Engine::Ref<DiSettings>& instance = CurrentInstance();
    if (DiSettings* live = instance.Get())
        return live;
    Engine::Object* loaded = ResourcesBridge::Load(Reflect::TypeOf<DiSettings>(), AssetName);
    // The cast gives null both for a null result and for an object of another class, so either
    // case falls through to the defaults.
    if (auto* settings = dynamic_cast<DiSettings*>(loaded)) {
        instance.Reset(settings);
        return settings;
    }
    Engine::Debug::LogWarning("DI Settings were not found in Resources. Creating...");
    DiSettings* created = Engine::Object::New<DiSettings>();
    created->SetName(AssetName);
    // Held like a loaded asset, so the warning is not repeated while this object lives.
    instance.Reset(created);
    return created;
}

bool DiSettings::TryGetInstance(DiSettings*& settings) {
    settings = Instance();
    return settings != nullptr;
}

bool DiSettings::ShouldBeBaked(const char* assembly) const {
    if (!assembly)
        throw Exceptions::ArgumentNullException("assembly");
    // The flag matters for an empty pattern, which would otherwise equal the still empty
    // _compiledPattern and never be compiled.
    if (!_hasCompiled || _compiledPattern != _bakedAssembliesRegex) {
        // A malformed pattern throws std::regex_error here, before the text and flag are updated,
        // so the next call with it tries again.
        _compiled = std::regex(_bakedAssembliesRegex);
        _compiledPattern = _bakedAssembliesRegex;
        _hasCompiled = true;
    }
    // The search accepts a match anywhere in the name, so exact names need ^ and $: the default
    // pattern takes "evorun_player" but not "evorun_player_x".
    return std::regex_search(assembly, _compiled);
}

void DiSettings::OnValidate() {
    _bakedAssembliesRegex = Trim(_bakedAssembliesRegex);
}

} // namespace Corvane::DIFramework
