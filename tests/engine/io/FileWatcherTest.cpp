// The watcher of the live preview, with the kernel's notices and by polling: each way
// of changing a file must be seen, as editors and tools do it.

#include "engine/io/FileWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::WriteText;

// One way of changing a tree. Change gets the root after the watcher has started, so everything it
// does counts as new.
struct ChangeCase {
    const char* Name;
    std::function<void(const fs::path& root)> Change;
    // Relative to the root: a path the watcher must give.
    const char* Expected;
};

const std::vector<ChangeCase>& Cases() {
    static const std::vector<ChangeCase> cases = {
        {"rewritten", [](const fs::path& root) { WriteText(root / "ChatData.csv", "Num,Text\n1,longer than before\n"); },
         "ChatData.csv"},
        {"created", [](const fs::path& root) { WriteText(root / "Route.csv", "Num\n"); }, "Route.csv"},
        {"removed", [](const fs::path& root) { fs::remove(root / "Images" / "fog.png"); }, "Images/fog.png"},
        {"renamed over, as editors save",
         [](const fs::path& root) {
             // Two names are touched here, and the watcher may report both. The test looks only
             // for the final name, which gets its new contents by the rename alone.
             WriteText(root / ".ChatData.csv.swp", "Num,Text\n1,saved by an editor\n");
             fs::rename(root / ".ChatData.csv.swp", root / "ChatData.csv");
         },
         "ChatData.csv"},
        {"in a folder made after the start",
         [](const fs::path& root) {
             // The file follows its new folders at once, so a watcher that only starts to watch a
             // folder after hearing of it must also look for what is already inside.
             fs::create_directories(root / "Sounds" / "new");
             WriteText(root / "Sounds" / "new" / "bell.ogg", "OggS");
         },
         "Sounds/new/bell.ogg"},
    };
    return cases;
}

class FileWatcherTest : public ::testing::TestWithParam<FileWatcher::Mode> {};

TEST_P(FileWatcherTest, SeesEveryKindOfChange) {
    for (const ChangeCase& change : Cases()) {
        SCOPED_TRACE(change.Name);
        // Each case gets a fresh tree, so a change made by one case cannot show up in the next.
        testing_support::TempFolder folder;
        const fs::path root = folder.Path() / "content";
        fs::create_directories(root / "Images");
        WriteText(root / "ChatData.csv", "Num,Text\n1,a\n");
        WriteText(root / "Images" / "fog.png", "png");
        // Built after the first files are written: they are the state to compare with, and the
        // first TakeChanges must not give them.
        FileWatcher watcher({root}, GetParam());
        // The kernel's notices are a per-user resource; without them there is nothing to test here.
        if (watcher.GetMode() != GetParam()) GTEST_SKIP() << watcher.Error();
        EXPECT_EQ(watcher.Error(), "");
        EXPECT_TRUE(watcher.TakeChanges(0).empty());
        change.Change(root);
        // The time is passed in as a number, so the polling mode is due at once and the test need
        // not sleep.
        const std::vector<fs::path> changes = watcher.TakeChanges(FileWatcher::PollInterval);
        EXPECT_NE(std::find(changes.begin(), changes.end(), root / change.Expected), changes.end())
            << "changes: " << ::testing::PrintToString(changes);
        // A change is handed over once. A later look, when polling is due again, finds nothing
        // left.
        EXPECT_TRUE(watcher.TakeChanges(2 * FileWatcher::PollInterval).empty());
    }
}

TEST(FileWatcherPollingTest, ListsTheTreesOnlyOncePollIntervalPassed) {
    testing_support::TempFolder folder;
    WriteText(folder / "a.csv", "1");
    FileWatcher watcher({folder.Path()}, FileWatcher::Mode::Polling);
    EXPECT_TRUE(watcher.TakeChanges(0).empty());
    // The new text is one byte longer, so the file differs in size even if both writes carry the
    // same timestamp.
    WriteText(folder / "a.csv", "22");
    EXPECT_TRUE(watcher.TakeChanges(FileWatcher::PollInterval / 2).empty());
    EXPECT_EQ(watcher.TakeChanges(FileWatcher::PollInterval), std::vector<fs::path>{folder / "a.csv"});
}

// Both modes must construct without throwing, give a reason through Error, and then answer
// TakeChanges with an empty list.
TEST(FileWatcherErrorTest, AMissingFolderIsReportedNotThrown) {
    testing_support::TempFolder folder;
    for (FileWatcher::Mode mode : {FileWatcher::Mode::Notify, FileWatcher::Mode::Polling}) {
        FileWatcher watcher({folder / "missing"}, mode);
        EXPECT_NE(watcher.Error(), "");
        EXPECT_TRUE(watcher.TakeChanges(1).empty());
    }
}

// The second function names the instances, so a failure reads as
// Modes/FileWatcherTest.SeesEveryKindOfChange/Polling rather than ending in a number.
INSTANTIATE_TEST_SUITE_P(Modes, FileWatcherTest, ::testing::Values(FileWatcher::Mode::Notify, FileWatcher::Mode::Polling),
                         [](const auto& mode) { return mode.param == FileWatcher::Mode::Notify ? "Notify" : "Polling"; });

}  // namespace
}  // namespace engine
