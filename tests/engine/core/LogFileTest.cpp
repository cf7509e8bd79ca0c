/*
 * Writes through LogFile into a temporary folder and reads the results back from disk. The tests
 * cover the format of a line, the creation of a missing folder, the size and number of files under
 * rotation, and a path that cannot be opened.
 */
#include "engine/core/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, so a missing log fails the search for its
// text instead of throwing.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, LinesCarryTimeAndLevelAndTheFolderIsMadeWhenMissing) {
    testing_support::TempFolder folder;
    const auto path = folder / "state" / "quorvel.log";
    {
        LogFile log(path.string());
        log.Write(LogLevel::Error, "Save file Data.txt is damaged");
        log.Write(LogLevel::Log, "second");
    }
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find(" [error] Save file Data.txt is damaged\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" [log] second\n"), std::string::npos);
    // Index 4 is the dash that follows a four-digit year.
    EXPECT_EQ(text.substr(4, 1), "-") << "starts with the UTC date";
    EXPECT_NE(text.find("Z [error]"), std::string::npos);
}

// However much is logged, the files stay within their limits and the newest lines
// are in the current file.
TEST(LogFileTest, RotationKeepsTheLogBounded) {
    testing_support::TempFolder folder;
    const auto path = folder / "quorvel.log";
    // Up to 1000 bytes per file and two old files beside the current one, so at most 3000 bytes in
    // all.
    const LogFile::Limits limits{1000, 2};
    {
        LogFile log(path.string(), limits);
        // The texts and line ends alone come to 4390 bytes, more than the limits allow, so the
        // oldest lines must be dropped.
        for (int i = 0; i < 500; ++i) log.Write(LogLevel::Warning, "line " + std::to_string(i));
    }
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_LE(entry.file_size(), limits.MaxBytes) << entry.path();
        total += entry.file_size();
    }
    EXPECT_LE(total, (limits.Keep + 1) * limits.MaxBytes);
    EXPECT_TRUE(std::filesystem::exists(folder / "quorvel.log.2"));
    EXPECT_FALSE(std::filesystem::exists(folder / "quorvel.log.3"));
    EXPECT_NE(ReadAll(path).find("line 499\n"), std::string::npos);

    // A new run appends to the current file and rotates from there.
    LogFile again(path.string(), limits);
    again.Write(LogLevel::Warning, "next run");
    EXPECT_NE(ReadAll(path).find("next run"), std::string::npos);
}

TEST(LogFileTest, AFileThatCannotBeWrittenDropsItsLines) {
    testing_support::TempFolder folder;
    // The temporary stream closes at once and leaves a regular file, so no folder of that name can
    // be made.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    LogFile log((folder / "blocker" / "quorvel.log").string());
    log.Write(LogLevel::Error, "nowhere to go");
    log.Write(LogLevel::Error, "still nowhere");
    SUCCEED() << "no crash, no exception";
}

}  // namespace
}  // namespace engine
