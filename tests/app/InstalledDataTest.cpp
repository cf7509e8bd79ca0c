/*
 * Builds small folder trees and checks that installed data is found from the executable's path
 * plus a relative path. Both the data and the assets folder must exist, or nothing is returned.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/InstalledData.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

TEST(InstalledDataTest, FoundUnderTheExecutablesOwnPrefixOnly) {
    testing_support::TempFolder folder;
    const fs::path prefix = folder.Path() / "usr";
    fs::create_directories(prefix / "games");
    fs::create_directories(prefix / "share/games/quorvel/data");
    fs::create_directories(prefix / "share/games/quorvel/assets");
    // A build tree: the executable's folder has no installed data under it.
    fs::create_directories(folder.Path() / "build/app");
    // A half-installed prefix: the tables without the resources.
    fs::create_directories(folder.Path() / "half/games");
    fs::create_directories(folder.Path() / "half/share/games/quorvel/data");

    // The relative path starts at the executable's folder: usr/games plus ../share/games/quorvel
    // gives usr/share/games/quorvel. The executable itself is never created here, so only its path
    // counts.
    auto installed = FindInstalledData(prefix / "games/quorvel", "../share/games/quorvel");
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->Data, (prefix / "share/games/quorvel/data").string());
    EXPECT_EQ(installed->Resources, (prefix / "share/games/quorvel/assets").string());

    struct Case {
        fs::path Executable;
        const char* Relative;
    };
    // In order: no data at all, data without assets, an empty relative path, and an empty
    // executable path.
    for (const Case& c : {Case{folder.Path() / "build/app/quorvel", "../share/games/quorvel"},
                          Case{folder.Path() / "half/games/quorvel", "../share/games/quorvel"},
                          Case{prefix / "games/quorvel", ""}, Case{fs::path(), "../share/games/quorvel"}}) {
        SCOPED_TRACE(c.Executable.string() + " " + c.Relative);
        EXPECT_FALSE(FindInstalledData(c.Executable, c.Relative));
    }
}

TEST(InstalledDataTest, TheRunningExecutableIsThisTest) {
    // The expected name is that of the test program, so renaming the build target means changing
    // it here too.
    EXPECT_EQ(RunningExecutable().filename(), "quorvel_app_tests");
}

}  // namespace
}  // namespace quorvel
