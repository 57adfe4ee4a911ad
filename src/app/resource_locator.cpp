// Finding the resources folder, and the one error that names every place tried.
#include "app/resource_locator.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace App {
namespace {

namespace fs = std::filesystem;

// Why `folder` cannot be the resources folder, or empty when it can.
std::string Rejection(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // The two "not there" errors fall through to the plainer "does not exist" below; other
    // failures, such as a denied permission, are reported with the system's own text.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return "cannot be read (" + ec.message() + ")";
    if (!fs::exists(status))
        return "does not exist";
    if (!fs::is_directory(status))
        return "is not a folder";
    const fs::path project = folder / "project.json";
    const fs::file_status projectStatus = fs::status(project, ec);
    if (!fs::exists(projectStatus))
        return "has no project.json";
    if (!fs::is_regular_file(projectStatus))
        return "has a project.json that is not a file";
    // The status calls say what kind of entry project.json is, not whether this process may read
    // it, so the file is opened to find out.
    std::ifstream in(project, std::ios::binary);
    if (!in)
        return std::string("cannot be read (") + std::strerror(errno) + ")";
    return {};
}

// The source tree's resources named by the file a build leaves beside the program; empty outside a build tree.
fs::path SourceTreeResources(const fs::path& programFolder) {
    std::ifstream in(programFolder / ResourceLocator::BuildTreeFile);
    std::string line;
    // Having no such file is the normal case outside a build tree, so it yields an empty path
    // rather than an error.
    if (!in || !std::getline(in, line) || line.empty())
        return {};
    return line;
}

struct Attempt {
    std::string place;
    std::string why;
};

// Builds the exception and leaves the throwing to the caller, so the `throw` stays visible at the
// points where Locate ends.
ResourcesNotFound NotFound(const std::vector<Attempt>& attempts) {
    std::string message = "no resources folder found; tried:";
    for (const Attempt& a : attempts)
        message += "\n  " + a.place + ": " + a.why;
    message +=
        "\nGive the folder holding project.json with --resources DIR or EVORUN_RESOURCES, or reinstall the game.";
    return ResourcesNotFound(message);
}

} // namespace

ResourcePlaces ResourceLocator::PlacesOfThisProgram(const std::string& option) {
    ResourcePlaces places;
    if (!option.empty())
        places.option = option;
    // A variable that is set but empty counts as unset, so the search goes on to the later places.
    if (const char* env = std::getenv("EVORUN_RESOURCES"); env && *env)
        places.environment = env;
    std::error_code ec;
    // The link gives the program's absolute path whatever the working directory is. If it cannot
    // be read, the path is left empty, which Locate reports as unknown.
    places.executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        places.executable.clear();
    return places;
}

fs::path ResourceLocator::Locate(const ResourcePlaces& places) {
    std::vector<Attempt> attempts;
    // A folder the player named is used or reported, never silently replaced by another.
    auto named = [&](const fs::path& folder, const std::string& place) {
        // This either returns the folder or throws, so a named place ends the search, and the
        // error then lists that one attempt alone.
        std::string why = Rejection(folder);
        if (why.empty())
            return fs::absolute(folder);
        attempts.push_back({place, why});
        throw NotFound(attempts);
    };
    if (places.option)
        return named(*places.option, "--resources " + places.option->string());
    if (places.environment)
        return named(*places.environment, "EVORUN_RESOURCES=" + places.environment->string());
    // Reached only when neither was given; both are still recorded so that the final message shows
    // the player the two ways to name a folder.
    attempts.push_back({"--resources", "not given"});
    attempts.push_back({"EVORUN_RESOURCES", "not set"});

    if (places.executable.empty()) {
        attempts.push_back({"the folder beside the program", "the program's own path is unknown"});
        throw NotFound(attempts);
    }
    const fs::path programFolder = places.executable.parent_path();
    // The ".." is folded as text, without looking at the disk: a program in /opt/evorun/bin gives
    // /opt/evorun/share/evorun/resources, which also reads better in the error.
    const fs::path installed = (programFolder / InstalledFolder).lexically_normal();
    std::string why = Rejection(installed);
    if (why.empty())
        return installed;
    attempts.push_back({installed.string() + " (installed beside the program)", why});

    // Tried after the installed folder, so installed resources win when both exist. Without the
    // build's file nothing is added to the attempts.
    if (const fs::path source = SourceTreeResources(programFolder); !source.empty()) {
        why = Rejection(source);
        if (why.empty())
            return source;
        attempts.push_back({source.string() + " (the source tree of this build)", why});
    }
    throw NotFound(attempts);
}

} // namespace App
