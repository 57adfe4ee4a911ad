// The game-wide settings facade.
#include "platform/engine/settings/settings.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "platform/engine/core/debug.h"
#include "platform/engine/settings/memory_settings_store.h"

namespace Engine {
namespace {

// Forwards reads to the installed store and clamps the numbers to ranges declared per key or key
// prefix. The store and the ranges are separate process-wide states, so ranges survive a change of
// store. Clamping affects only the returned value; what is stored stays as it was.
std::unique_ptr<SettingsStore>& Installed() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

struct Bounds {
    double min;
    double max;
};

struct Ranges {
    std::map<std::string, Bounds, std::less<>> keys;
    /// Prefixes of keys followed by an index or a name, e.g. "Head" for "Head0", "Head1", ...
    std::map<std::string, Bounds, std::less<>> prefixes;
    std::set<std::string, std::less<>> warned;
};

Ranges& TheRanges() {
    static Ranges ranges;
    return ranges;
}

// An exact key beats any prefix. Null means that the key has no range.
const Bounds* BoundsOf(const std::string& key) {
    Ranges& ranges = TheRanges();
    if (auto it = ranges.keys.find(key); it != ranges.keys.end())
        return &it->second;
    // The longest declared prefix of the key wins.
    const Bounds* found = nullptr;
    std::size_t length = 0;
    // With "Head" and "HeadSize" declared, "HeadSize1" matches both and gets the range of
    // "HeadSize".
    for (const auto& [prefix, bounds] : ranges.prefixes)
        if (prefix.size() >= length && key.compare(0, prefix.size(), prefix) == 0) {
            found = &bounds;
            length = prefix.size();
        }
    return found;
}

std::string Text(double value) {
    // Whole numbers print without a fraction or exponent, 3.0 as "3". The limit of 1e15 keeps the
    // conversion to `long long` in range.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

/// `value` within the key's range; a value outside it is reported once per key.
double Bounded(const std::string& key, double value) {
    const Bounds* bounds = BoundsOf(key);
    if (!bounds || (value >= bounds->min && value <= bounds->max))
        return value;
    // NaN fails both comparisons above, so it arrives here and becomes the minimum.
    const double bounded = std::isnan(value) || value < bounds->min ? bounds->min : bounds->max;
    if (TheRanges().warned.insert(key).second)
        Debug::LogWarning("Settings: the stored value " + Text(value) + " of '" + key + "' is outside " +
                          Text(bounds->min) + " to " + Text(bounds->max) + "; the game uses " + Text(bounded));
    return bounded;
}

} // namespace

// The default is clamped as well: with a range of 1 to 5, a missing key with default 0 gives 1.
int Settings::GetInt(const std::string& key, int defaultValue) {
    return static_cast<int>(Bounded(key, Store().GetInt(key, defaultValue)));
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(Bounded(key, Store().GetFloat(key, defaultValue)));
}

void Settings::Bound(const std::string& key, double min, double max) {
    Ranges& ranges = TheRanges();
    // A trailing '*' declares a prefix, so "Head*" is stored as "Head" and covers "Head0".
    if (!key.empty() && key.back() == '*')
        ranges.prefixes[key.substr(0, key.size() - 1)] = Bounds{min, max};
    else
        ranges.keys[key] = Bounds{min, max};
    ranges.warned.erase(key);
}

void Settings::SetStore(std::unique_ptr<SettingsStore> store) {
    Installed() = std::move(store);
    // A new store may hold other values, so each key may warn again.
    TheRanges().warned.clear();
}

SettingsStore& Settings::Store() {
    std::unique_ptr<SettingsStore>& store = Installed();
    // Creates the memory store on first use, and again after `SetStore` was given null.
    if (!store)
        store = std::make_unique<MemorySettingsStore>();
    return *store;
}

} // namespace Engine
