// Commits over several tags and files: all of a batch or none of it, whichever write
// fails and wherever the writer is killed, and an unfinished commit is completed by
// the next process.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using storage_testing::ReadBytes;
using storage_testing::StepFaults;
using storage_testing::TempFolder;
using storage_testing::WriteBytes;

// What the three files of the fixture hold, as a reader sees it.
struct Snapshot {
    std::map<std::string, std::int32_t> Values;
    bool operator==(const Snapshot&) const = default;
};

const std::vector<std::string> kWatched = {"A.txt?tag=x", "A.txt?tag=y", "B.txt?tag=z", "C.txt?tag=w"};

Snapshot Read(const std::string& folder) {
    SaveStore store(folder);
    Snapshot snapshot;
    for (const std::string& id : kWatched) {
        auto value = store.Load<std::int32_t>(id);
        snapshot.Values[id] = value ? value.Value() : -1;
    }
    return snapshot;
}

void WriteBefore(const std::string& folder) {
    SaveStore store(folder);
    ASSERT_TRUE(store.Save("A.txt?tag=x", 1));
    ASSERT_TRUE(store.Save("A.txt?tag=y", 2));
    ASSERT_TRUE(store.Save("C.txt?tag=w", 4));
}

// Two tags of A, a new file B, a tag of C removed.
SaveBatch TheBatch() {
    SaveBatch batch;
    batch.Save("A.txt?tag=x", 10);
    batch.Save("A.txt?tag=y", 20);
    batch.Save("B.txt?tag=z", 30);
    batch.Delete("C.txt?tag=w");
    return batch;
}

// The batch committed once without faults: what the files read before and after, and
// how many changing steps the commit takes.
void DryRun(Snapshot& before, Snapshot& after, int& steps) {
    TempFolder dry;
    WriteBefore(dry.String());
    before = Read(dry.String());
    StepFaults count(0, StepFaults::Mode::FailedWrite);
    SaveStore store(dry.String());
    ASSERT_TRUE(store.Commit(TheBatch()));
    steps = count.Steps();
    after = Read(dry.String());
}

TEST(SaveCommitTest, ABatchChangesEveryFileInOneReplacementEach) {
    TempFolder folder;
    WriteBefore(folder.String());
    SaveStore store(folder.String());
    ASSERT_TRUE(store.Commit(TheBatch()));
    Snapshot after = Read(folder.String());
    EXPECT_EQ(after.Values, (std::map<std::string, std::int32_t>{
                                {"A.txt?tag=x", 10}, {"A.txt?tag=y", 20}, {"B.txt?tag=z", 30}, {"C.txt?tag=w", -1}}));
    // The backup of A is the version before the commit, not one with only x changed.
    SaveStore backup(folder.String());
    WriteBytes(folder / "A.txt", {});
    EXPECT_EQ(backup.Load<std::int32_t>("A.txt?tag=x").Value(), 1);
    EXPECT_EQ(backup.Load<std::int32_t>("A.txt?tag=y").Value(), 2);
    EXPECT_TRUE(folder.FilesContaining(".journal").empty());
}

TEST(SaveCommitTest, ARefusedChangeRefusesTheWholeBatch) {
    TempFolder folder;
    WriteBefore(folder.String());
    const Snapshot before = Read(folder.String());
    struct Case {
        const char* Name;
        const char* Identifier;
        SaveErrorCode Code;
    };
    for (const Case& c : {Case{"a bad file name", "../A.txt?tag=x", SaveErrorCode::InvalidIdentifier},
                          Case{"a value without a tag", "B.txt", SaveErrorCode::InvalidIdentifier}}) {
        SCOPED_TRACE(c.Name);
        SaveBatch batch = TheBatch();
        batch.Save(c.Identifier, 5);
        Debug::Capture log;
        SaveStore store(folder.String());
        EXPECT_EQ(store.Commit(batch).Code(), c.Code);
        EXPECT_EQ(Read(folder.String()), before);
    }
}

// Every changing step of the commit, failed once or killed there: the files read
// before or after, never a mix; a commit reported as done is all there.
TEST(SaveCommitTest, AFaultAtAnyStepLeavesTheFilesBeforeOrAfter) {
    Snapshot before;
    Snapshot after;
    int steps = 0;
    ASSERT_NO_FATAL_FAILURE(DryRun(before, after, steps));
    ASSERT_GT(steps, 6) << "a journal, three files and the journal's removal";

    for (auto mode : {StepFaults::Mode::FailedWrite, StepFaults::Mode::Kill}) {
        for (int at = 1; at <= steps; ++at) {
            SCOPED_TRACE(testing::Message() << (mode == StepFaults::Mode::Kill ? "killed" : "failed") << " at step " << at);
            TempFolder folder;
            WriteBefore(folder.String());
            Debug::Capture log;
            SaveStatus status;
            std::vector<SaveNotice> notices;
            {
                StepFaults fault(at, mode);
                SaveStore store(folder.String());
                store.SetListener([&](const SaveNotice& n) { notices.push_back(n); });
                status = store.Commit(TheBatch());
                if (mode == StepFaults::Mode::FailedWrite) {
                    // The store serves what the disk will hold.
                    Snapshot served;
                    for (const std::string& id : kWatched) {
                        auto value = store.Load<std::int32_t>(id);
                        served.Values[id] = value ? value.Value() : -1;
                    }
                    EXPECT_TRUE(served == before || served == after);
                    if (status) {
                        EXPECT_EQ(served, after);
                    }
                }
            }
            Snapshot found = Read(folder.String());
            EXPECT_TRUE(found == before || found == after);
            if (status) {
                EXPECT_EQ(found, after) << "a commit reported as done is on disk";
            }
            if (!status && mode == StepFaults::Mode::FailedWrite) {
                ASSERT_FALSE(notices.empty());
                EXPECT_EQ(notices.back().Kind, SaveNoticeKind::WriteFailed);
            }
            EXPECT_TRUE(folder.FilesContaining(".journal").empty()) << "the next reader finished the commit";
            EXPECT_TRUE(folder.FilesContaining(".tmp-").empty()) << testing::PrintToString(folder.FilesContaining(".tmp-"));
        }
    }
}

TEST(SaveCommitTest, AJournalThatCannotBeAppliedYetIsServedAndAppliedLater) {
    TempFolder folder;
    WriteBefore(folder.String());
    SaveStore store(folder.String());
    {
        // Every replacement of B fails: the journal stays.
        storage_testing::FaultScope full(SaveIoStep::Rename, ENOSPC, "B.txt");
        Debug::Capture log;
        EXPECT_FALSE(store.Commit(TheBatch()));
        EXPECT_EQ(store.Load<std::int32_t>("B.txt?tag=z").Value(), 30);
        EXPECT_EQ(store.Load<std::int32_t>("A.txt?tag=x").Value(), 10);
        EXPECT_EQ(store.Save("C.txt?tag=v", 1).Code(), SaveErrorCode::Io) << "no write before the commit is whole";
        EXPECT_FALSE(folder.FilesContaining(".journal").empty());
    }
    EXPECT_TRUE(store.Save("C.txt?tag=v", 1)) << "the next write completes the commit first";
    EXPECT_TRUE(folder.FilesContaining(".journal").empty());
    SaveStore reopened(folder.String());
    EXPECT_EQ(reopened.Load<std::int32_t>("B.txt?tag=z").Value(), 30);
    EXPECT_EQ(reopened.Load<std::int32_t>("C.txt?tag=v").Value(), 1);
}

TEST(SaveCommitTest, ADamagedJournalIsSetAsideAndTheFilesStayAsTheyAre) {
    TempFolder folder;
    WriteBefore(folder.String());
    const Snapshot before = Read(folder.String());
    SaveJournal journal;
    journal.Files.push_back({"A.txt", std::vector<std::uint8_t>{1, 2, 3}});
    WriteBytes(folder / SaveJournal::FileName, journal.Encode());
    Debug::Capture log;
    EXPECT_EQ(Read(folder.String()), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "journal"));
    EXPECT_EQ(folder.FilesContaining(".journal.damaged-").size(), 1u);
}

// A commit killed at any step whose journal is then damaged (its checksum, or its tail
// cut off): the next reader finds the files before or after, never a mix, and tells of
// the unfinished save.
TEST(SaveCommitTest, ADamagedJournalOfAKilledCommitLeavesTheFilesBeforeOrAfter) {
    Snapshot before;
    Snapshot after;
    int steps = 0;
    ASSERT_NO_FATAL_FAILURE(DryRun(before, after, steps));
    struct Damage {
        const char* Name;
        void (*Apply)(std::vector<std::uint8_t>& bytes);
    };
    const Damage damages[] = {
        {"checksum", [](std::vector<std::uint8_t>& bytes) { bytes.back() ^= 0x5a; }},
        {"tail cut", [](std::vector<std::uint8_t>& bytes) { bytes.resize(bytes.size() - 7); }},
    };
    int damagedJournals = 0;
    for (const Damage& damage : damages) {
        for (int at = 1; at <= steps; ++at) {
            SCOPED_TRACE(testing::Message() << damage.Name << ", killed at step " << at);
            TempFolder folder;
            WriteBefore(folder.String());
            Debug::Capture log;
            {
                StepFaults kill(at, StepFaults::Mode::Kill);
                SaveStore store(folder.String());
                (void)store.Commit(TheBatch());
            }
            const auto journal = folder / SaveJournal::FileName;
            const bool left = std::filesystem::exists(journal);
            if (left) {
                auto bytes = ReadBytes(journal);
                damage.Apply(bytes);
                WriteBytes(journal, bytes);
                ++damagedJournals;
            }
            std::vector<SaveNotice> notices;
            SaveStore store(folder.String());
            store.SetListener([&](const SaveNotice& n) { notices.push_back(n); });
            Snapshot served;
            for (const std::string& id : kWatched) {
                auto value = store.Load<std::int32_t>(id);
                served.Values[id] = value ? value.Value() : -1;
            }
            EXPECT_TRUE(served == before || served == after) << testing::PrintToString(served.Values);
            EXPECT_EQ(Read(folder.String()), served);
            if (left) {
                ASSERT_EQ(notices.size(), 1u);
                EXPECT_EQ(notices[0].File, SaveJournal::FileName);
            }
        }
    }
    EXPECT_GT(damagedJournals, 4) << "kills between the journal and its removal";
}

}  // namespace
}  // namespace engine
