// Where the game's resources folder is: the command line, the environment, the installed tree, the build tree.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace App {

/// The message lists every place tried and why each was rejected.
class ResourcesNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The places a resources folder may come from, in the order they are tried.
struct ResourcePlaces {
    /// `--resources DIR`; when given it is the only place tried.
    std::optional<std::filesystem::path> option;
    /// `EVORUN_RESOURCES` when set and not empty; when given, the places after it are not tried.
    std::optional<std::filesystem::path> environment;
    /// The running program (from /proc/self/exe); empty when unknown. Its folder holds the installed
    /// `../share/evorun/resources` and, in a build tree only, the file naming the source tree's resources.
    std::filesystem::path executable;
};

class ResourceLocator {
public:
    /// Written by the build beside the program it builds, never installed: one line, the source tree's resources.
    static constexpr const char* BuildTreeFile = "evorun-source-resources";
    /// The installed resources relative to the program's folder.
    static constexpr const char* InstalledFolder = "../share/evorun/resources";

    /// The places of this process: `option` (empty when not given), the environment and /proc/self/exe.
    static ResourcePlaces PlacesOfThisProgram(const std::string& option);

    /// The first place holding a readable project.json, made absolute. Throws `ResourcesNotFound`.
    static std::filesystem::path Locate(const ResourcePlaces& places);
};

} // namespace App
