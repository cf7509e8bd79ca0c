// Whole files replaced by their raw bytes in one commit (a restore of a copy made
// elsewhere): checked before anything changes, written byte for byte, all or nothing
// wherever a write fails or the writer is killed.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using storage_testing::ReadBytes;
using storage_testing::StepFaults;
using storage_testing::TempFolder;
using storage_testing::WriteBytes;

using Files = std::map<std::string, std::vector<std::uint8_t>>;
const std::vector<std::string> kFiles = {"A.txt", "B.txt", "C.txt"};

// The files on disk (absent ones missing), after a fresh store has completed any
// unfinished commit.
Files OnDisk(const TempFolder& folder) {
    SaveStore store(folder.String());
    store.Exists("A.txt?tag=x");
    Files files;
    for (const std::string& name : kFiles) {
        if (std::filesystem::exists(folder / name)) files[name] = ReadBytes(folder / name);
    }
    return files;
}

// A has x and y, C has w; B does not exist.
void WriteBefore(const TempFolder& folder) {
    SaveStore store(folder.String());
    ASSERT_TRUE(store.Save("A.txt?tag=x", 1));
    ASSERT_TRUE(store.Save("A.txt?tag=y", 2));
    ASSERT_TRUE(store.Save("C.txt?tag=w", 4));
}

// The bytes of files made elsewhere: A with other values, a new B.
Files Elsewhere() {
    TempFolder other;
    SaveStore store(other.String());
    store.Save("A.txt?tag=x", 10);
    store.Save("B.txt?tag=z", 30);
    return {{"A.txt", ReadBytes(other / "A.txt")}, {"B.txt", ReadBytes(other / "B.txt")}};
}

// A and B replaced, C removed (no bytes).
SaveBatch RestoreBatch(const Files& bytes) {
    SaveBatch batch;
    batch.SaveRaw("A.txt", bytes.at("A.txt"));
    batch.SaveRaw("B.txt?tag=0", bytes.at("B.txt"));
    batch.SaveRaw("C.txt", {});
    return batch;
}

TEST(SaveRawCommitTest, ReplacesWholeFilesByteForByteAndRemovesEmptyOnes) {
    TempFolder folder;
    WriteBefore(folder);
    const Files bytes = Elsewhere();
    SaveStore store(folder.String());
    ASSERT_TRUE(store.Commit(RestoreBatch(bytes)));
    EXPECT_EQ(OnDisk(folder), bytes);
    EXPECT_EQ(store.Load<std::int32_t>("A.txt?tag=x").Value(), 10);
    EXPECT_FALSE(store.Exists("A.txt?tag=y"));
    EXPECT_FALSE(store.Exists("C.txt"));
}

TEST(SaveRawCommitTest, OneFileThatFailsTheChecksRefusesTheWholeBatch) {
    Files bytes = Elsewhere();
    std::vector<std::vector<std::uint8_t>> bad = {
        {1, 2, 3},                                       // not a save file
        bytes.at("B.txt"),                               // its checksum broken below
        std::vector<std::uint8_t>(bytes.at("B.txt").begin(), bytes.at("B.txt").end() - 1),  // cut short
    };
    bad[1][bad[1].size() / 2] ^= 0x20;
    for (const auto& damaged : bad) {
        TempFolder folder;
        WriteBefore(folder);
        const Files before = OnDisk(folder);
        Debug::Capture log;
        SaveStore store(folder.String());
        SaveBatch batch;
        batch.SaveRaw("A.txt", bytes.at("A.txt"));
        batch.SaveRaw("B.txt", damaged);
        batch.SaveRaw("C.txt", {});
        SaveStatus status = store.Commit(batch);
        EXPECT_FALSE(status);
        EXPECT_EQ(status.Code(), SaveErrorCode::Malformed);
        EXPECT_EQ(OnDisk(folder), before);
        EXPECT_EQ(store.Load<std::int32_t>("A.txt?tag=y").Value(), 2);
    }
}

TEST(SaveRawCommitTest, AFailureOrKillAtAnyStepLeavesAllFilesOldOrAllNew) {
    const Files bytes = Elsewhere();
    int steps = 0;
    {
        TempFolder dry;
        WriteBefore(dry);
        StepFaults count(0, StepFaults::Mode::FailedWrite);
        SaveStore store(dry.String());
        ASSERT_TRUE(store.Commit(RestoreBatch(bytes)));
        steps = count.Steps();
    }
    ASSERT_GT(steps, 4) << "a journal, three files and the journal's removal";
    for (auto mode : {StepFaults::Mode::FailedWrite, StepFaults::Mode::Kill}) {
        for (int at = 1; at <= steps; ++at) {
            SCOPED_TRACE(::testing::Message() << (mode == StepFaults::Mode::Kill ? "killed" : "failed") << " at step " << at);
            TempFolder folder;
            WriteBefore(folder);
            const Files before = OnDisk(folder);
            Debug::Capture log;
            {
                StepFaults fault(at, mode);
                SaveStore store(folder.String());
                store.Commit(RestoreBatch(bytes));
            }
            const Files after = OnDisk(folder);
            EXPECT_TRUE(after == before || after == bytes);
        }
    }
}

TEST(SaveRawCommitTest, ADamagedFileWithoutAGoodCopyIsNotReadAsAbsent) {
    TempFolder folder;
    WriteBefore(folder);
    std::filesystem::remove(folder / "A.txt.bak");
    std::vector<std::uint8_t> bytes = ReadBytes(folder / "A.txt");
    bytes[bytes.size() / 2] ^= 0x40;
    WriteBytes(folder / "A.txt", bytes);
    Debug::Capture log;
    SaveStore store(folder.String());
    auto raw = store.LoadRaw("A.txt");
    ASSERT_FALSE(raw);
    EXPECT_EQ(raw.Status().Code(), SaveErrorCode::Malformed);
    // A file that never existed is still simply missing.
    EXPECT_EQ(store.LoadRaw("B.txt").Status().Code(), SaveErrorCode::MissingFile);
}

}  // namespace
}  // namespace engine
