// Finding the resources folder: the order of the places, and the error that names the places tried.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/resource_locator.h"
#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using App::ResourceLocator;
using App::ResourcePlaces;

// Creates the missing parent folders first, since an output stream makes only the file. The stream
// is a temporary, so the text is flushed and the file closed before the function returns.
void Touch(const fs::path& file, const std::string& text = "{}") {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// An installed prefix, a build tree pointing at a source tree, and a few folders that are not resources folders.
class ResourceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Touch(Root() / "prefix/bin/evorun", "");
        Touch(Root() / "prefix/share/evorun/resources/project.json");
        Touch(Root() / "source/resources/project.json");
        Touch(Root() / "build/src/app/evorun", "");
        // The path is written with a line end, yet the tests expect the folder without one, so the
        // locator has to drop it.
        Touch(Root() / "build/src/app" / ResourceLocator::BuildTreeFile, (Root() / "source/resources").string() + "\n");
        Touch(Root() / "gone/src/app/evorun", "");
        // Names a folder that is never created, so this build's source tree place is tried and
        // fails.
        Touch(Root() / "gone/src/app" / ResourceLocator::BuildTreeFile, (Root() / "moved/resources").string() + "\n");
        Touch(Root() / "lonely/bin/evorun", "");
        Touch(Root() / "given/project.json");
        fs::create_directories(Root() / "empty");
        // Here project.json is itself a folder, so a check for mere existence would wrongly accept
        // "odd".
        fs::create_directories(Root() / "odd/project.json");
        Touch(Root() / "plain.txt", "");
    }
    const fs::path& Root() const { return _dir.Path(); }

    // Gives the message of the expected ResourcesNotFound. If a folder is found instead, the test
    // is marked failed and the empty result lets the caller go on; any other exception passes
    // through to the test framework.
    std::string ErrorOf(const ResourcePlaces& places) {
        try {
            ResourceLocator::Locate(places);
        } catch (const App::ResourcesNotFound& e) {
            return e.what();
        }
        ADD_FAILURE() << "a folder was found";
        return {};
    }

private:
    EvorunTest::TempDirectory _dir;
};

TEST_F(ResourceLocatorTest, TakesTheFirstPlaceGivenInOrder) {
    struct Case {
        const char* name;
        const char* option;
        const char* environment;
        const char* executable;
        const char* found;
    } cases[] = {
        {"the option before everything", "given", "empty", "prefix/bin/evorun", "given"},
        {"the environment before the installed tree", nullptr, "given", "prefix/bin/evorun", "given"},
        {"installed beside the program", nullptr, nullptr, "prefix/bin/evorun", "prefix/share/evorun/resources"},
        {"the source tree from a build tree", nullptr, nullptr, "build/src/app/evorun", "source/resources"},
    };
    // Each row leaves the later places usable or drops the earlier ones, so the result shows the
    // order. In the last row nothing exists at build/src/share/evorun/resources, so the search
    // goes on to the folder named by the build tree file.
    for (const Case& c : cases) {
        ResourcePlaces places;
        // A null entry must leave its place unset, as a path cannot be built from a null pointer.
        if (c.option)
            places.option = Root() / c.option;
        if (c.environment)
            places.environment = Root() / c.environment;
        places.executable = Root() / c.executable;
        EXPECT_EQ(ResourceLocator::Locate(places), Root() / c.found) << c.name;
    }
}

TEST_F(ResourceLocatorTest, AFolderNamedByThePlayerIsReportedRatherThanReplaced) {
    struct Case {
        bool asOption;
        const char* folder;
        const char* why;
    } cases[] = {
        {true, "missing", "does not exist"},    {true, "plain.txt", "is not a folder"},
        {true, "empty", "has no project.json"}, {false, "odd", "has a project.json that is not a file"},
        {false, "missing", "does not exist"},
    };
    for (const Case& c : cases) {
        ResourcePlaces places;
        const fs::path folder = Root() / c.folder;
        (c.asOption ? places.option : places.environment) = folder;
        // With good folders in both later places, an error can only mean that the search stopped
        // at the option.
        if (c.asOption)
            places.environment = Root() / "given";
        places.executable = Root() / "prefix/bin/evorun";
        // The error writes each place as a user would: "--resources <folder>" with a space,
        // "EVORUN_RESOURCES=<folder>" with an equals sign.
        const std::string place = (c.asOption ? "--resources " : "EVORUN_RESOURCES=") + folder.string();
        const std::string error = ErrorOf(places);
        EXPECT_NE(error.find(place + ": " + c.why), std::string::npos) << error;
        // Nothing after the named folder is tried: not the environment's good folder, not the installed one.
        if (c.asOption) {
            // Checked for option rows only, because the other rows expect this very text in their
            // error.
            EXPECT_EQ(error.find("EVORUN_RESOURCES="), std::string::npos) << error;
        }
        EXPECT_EQ(error.find("installed"), std::string::npos) << error;
    }
}

TEST_F(ResourceLocatorTest, NamesEveryPlaceTriedWhenNoneHoldsTheResources) {
    ResourcePlaces installed{.executable = Root() / "lonely/bin/evorun"};
    const std::string error = ErrorOf(installed);
    EXPECT_NE(error.find("--resources: not given"), std::string::npos) << error;
    EXPECT_NE(error.find("EVORUN_RESOURCES: not set"), std::string::npos) << error;
    // The installed place is derived from the program's path: lonely/bin/evorun gives
    // lonely/share/evorun/resources.
    EXPECT_NE(error.find((Root() / "lonely/share/evorun/resources").string() +
                         " (installed beside the program): does not exist"),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find("source tree"), std::string::npos) << "an installed program has no source tree: " << error;

    // Unlike "lonely", this program has a build tree file beside it, so the source tree joins the
    // places tried.
    ResourcePlaces built{.executable = Root() / "gone/src/app/evorun"};
    const std::string source = (Root() / "moved/resources").string();
    EXPECT_NE(ErrorOf(built).find(source + " (the source tree of this build): does not exist"), std::string::npos)
        << ErrorOf(built);
}

TEST_F(ResourceLocatorTest, ARelativeFolderIsMadeAbsolute) {
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is put back before the result is
    // checked.
    fs::current_path(Root());
    const fs::path found = ResourceLocator::Locate({.option = fs::path("given")});
    fs::current_path(before);
    EXPECT_EQ(found, Root() / "given");
}

TEST_F(ResourceLocatorTest, TheProgramStopsWithExitTwoNamingTheFolder) {
    EvorunTest::TempDirectory dir;
    // RunEvorun also sets EVORUN_RESOURCES to the real resources, so stopping here shows that the
    // named folder is not replaced by them.
    AppTest::Outcome run = AppTest::RunEvorun({"--headless", "--resources", "nowhere"}, dir.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    // The folder appears as it was typed, "nowhere", not as an absolute path.
    EXPECT_NE(run.output.find("evorun: no resources folder found; tried:\n  --resources nowhere: does not exist"),
              std::string::npos)
        << run.output;
}

} // namespace
