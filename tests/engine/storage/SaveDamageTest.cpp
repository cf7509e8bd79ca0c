// Damaged save files: each kind of damage is detected, reported, kept aside for
// inspection, and the last good copy is read instead.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/Crc32.h"
#include "engine/storage/SaveFileFormat.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using storage_testing::ReadBytes;
using storage_testing::TempFolder;
using storage_testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// Takes the bytes by value, so the caller's vector keeps its full length. A size above the current
// one would add zero bytes instead of cutting.
Bytes Truncated(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

// Inverts the lowest bit of one byte, so the length stays the same and only the content differs.
// at() throws when the offset lies past the end, so a file that is too short fails the test
// instead of being written outside its bytes.
Bytes Flipped(Bytes b, std::size_t at) {
    b.at(at) ^= 0x01;
    return b;
}

// A whole, checksummed file that asks for a newer reader.
Bytes NeedsNewerReader(Bytes b) {
    // The two bytes hold 2, low byte first, which is the format number quoted in the error message
    // that the newer-format test expects.
    b[6] = 2;
    b[7] = 0;
    // The checksum covers everything except the last four bytes and has to be computed after the
    // edit above. With the old checksum left in place the file would count as damaged, not as
    // newer. It is stored low byte first: 0x11223344 becomes 44 33 22 11.
    std::uint32_t crc = Crc32(std::span(b).first(b.size() - 4));
    for (int i = 0; i < 4; ++i) b[b.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    return b;
}

// One way to break a file. Apply receives the whole file's bytes and returns the broken ones, and
// Reason is text that must appear in the error log when the result is read.
struct Damage {
    const char* Name;
    std::function<Bytes(const Bytes&)> Apply;
    const char* Reason;
};

const std::vector<Damage>& Damages() {
    // The offsets pick out different checks. Cuts to 0, 3 and 12 bytes are reported by their size,
    // while longer cuts are reported as a mismatch. A flip at size - 5 hits the last byte before
    // the four-byte checksum, and one at size - 1 hits the checksum itself. The list is built on
    // the first call and shared afterwards.
    static const std::vector<Damage> damages = {
        {"empty", [](const Bytes& b) { return Truncated(b, 0); }, "only 0 bytes"},
        {"inside the magic", [](const Bytes& b) { return Truncated(b, 3); }, "only 3 bytes"},
        {"after the header", [](const Bytes& b) { return Truncated(b, 12); }, "only 12 bytes"},
        {"inside the body", [](const Bytes& b) { return Truncated(b, b.size() / 2); }, "does not match"},
        {"last byte missing", [](const Bytes& b) { return Truncated(b, b.size() - 1); }, "does not match"},
        {"zeroed", [](const Bytes& b) { return Bytes(b.size(), 0); }, "wrong magic"},
        {"flipped in the version", [](const Bytes& b) { return Flipped(b, 4); }, "checksum mismatch"},
        {"flipped in a value", [](const Bytes& b) { return Flipped(b, b.size() - 5); }, "checksum mismatch"},
        {"flipped in the checksum", [](const Bytes& b) { return Flipped(b, b.size() - 1); }, "checksum mismatch"},
    };
    return damages;
}

// Writes two versions of the file, so the backup holds the first.
void WriteTwoVersions(const TempFolder& folder) {
    // The first save creates the file with tag 10000 alone, and the second replaces it with one
    // holding both tags. Tag 10010 is therefore missing from the backup, which lets a test tell
    // which of the two copies was read.
    SaveStore store(folder.String());
    ASSERT_TRUE(store.Save("Data_Achievement.txt?tag=10000", true));
    ASSERT_TRUE(store.Save("Data_Achievement.txt?tag=10010", true));
}

TEST(SaveDamageTest, EachDamageIsReportedKeptAsideAndTheLastGoodCopyIsRead) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.Name);
        TempFolder folder;
        WriteTwoVersions(folder);
        // Read before the damage is done, because these are the bytes that must end up under the
        // main name after the restore.
        const Bytes good = ReadBytes(folder / "Data_Achievement.txt.bak");
        const Bytes damaged = damage.Apply(ReadBytes(folder / "Data_Achievement.txt"));
        WriteBytes(folder / "Data_Achievement.txt", damaged);

        Debug::Capture log;
        // A new store holds nothing in memory, so the load below has to read the damaged file from
        // disk. That first load sets off the report and the restore which the later lines check.
        SaveStore store(folder.String());
        EXPECT_TRUE(store.Load<bool>("Data_Achievement.txt?tag=10000").Value());
        EXPECT_FALSE(store.Exists("Data_Achievement.txt?tag=10010")) << "the backup is the version before";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, damage.Reason));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "restored from its last good copy"));

        // The name of the set-aside file isn't fixed here, so it is found by its marker. It must
        // hold the broken bytes exactly as they were, and there must be just one even though the
        // store was read twice.
        auto aside = folder.FilesContaining(".damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(folder / aside[0]), damaged);
        EXPECT_EQ(ReadBytes(folder / "Data_Achievement.txt"), good) << "the good copy is back in place";

        // Saving goes on from the restored copy.
        ASSERT_TRUE(store.Save("Data_Achievement.txt?tag=10011", true));
        // Reading through another store shows that the restored tag and the new one both reached
        // the disk, not just the first store's memory.
        SaveStore reopened(folder.String());
        EXPECT_TRUE(reopened.Exists("Data_Achievement.txt?tag=10000"));
        EXPECT_TRUE(reopened.Exists("Data_Achievement.txt?tag=10011"));
    }
}

TEST(SaveDamageTest, TheListenerHearsOfARestoredOrALostFile) {
    struct Case {
        const char* Name;
        bool WithBackup;
        SaveNoticeKind Expected;
    };
    // Both cases damage the main file in the same way. Only the presence of a backup differs, and
    // it decides which notice is expected.
    for (const Case c : {Case{"restored", true, SaveNoticeKind::RestoredFromBackup},
                         Case{"lost", false, SaveNoticeKind::DamagedWithoutCopy}}) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        if (c.WithBackup) {
            WriteTwoVersions(folder);
        } else {
            // A single save replaces nothing, so no backup exists to restore from.
            ASSERT_TRUE(SaveStore(folder.String()).Save("Data_Achievement.txt?tag=10000", true));
        }
        WriteBytes(folder / "Data_Achievement.txt", Flipped(ReadBytes(folder / "Data_Achievement.txt"), 20));

        std::vector<SaveNotice> notices;
        SaveStore store(folder.String());
        // The listener writes into notices by reference, so notices is declared before the store
        // and outlives it.
        store.SetListener([&](const SaveNotice& notice) { notices.push_back(notice); });
        // Two reads of the same file through one store. The first finds the damage and the second
        // must not report it again, whether or not a copy could be restored.
        store.Exists("Data_Achievement.txt?tag=10000");
        store.Exists("Data_Achievement.txt?tag=10010");
        ASSERT_EQ(notices.size(), 1u) << "one notice per damaged file, not per read";
        EXPECT_EQ(notices[0].Kind, c.Expected);
        EXPECT_EQ(notices[0].File, "Data_Achievement.txt");
    }
}

// A newer build's file is not damage: moving it aside and reading the older backup
// would roll the player's progress back the moment they open this build.
TEST(SaveDamageTest, AFileOfANewerFormatIsLeftAloneAndNeverOverwritten) {
    TempFolder folder;
    WriteTwoVersions(folder);
    const Bytes newer = NeedsNewerReader(ReadBytes(folder / "Data_Achievement.txt"));
    WriteBytes(folder / "Data_Achievement.txt", newer);

    Debug::Capture log;
    std::vector<SaveNotice> notices;
    SaveStore store(folder.String());
    store.SetListener([&](const SaveNotice& notice) { notices.push_back(notice); });
    // Load can say why it failed, but Exists returns a plain false, the same as for an absent tag.
    // The log entry and the notice are what tell the two apart.
    EXPECT_EQ(store.Load<bool>("Data_Achievement.txt?tag=10000").Status().Code(), SaveErrorCode::Unsupported);
    EXPECT_FALSE(store.Exists("Data_Achievement.txt?tag=10000"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a reader of format 2 or later; this build reads format 1"));
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0].Kind, SaveNoticeKind::NewerFormat);

    // Saving a tag, deleting a tag and deleting the whole file are each refused, since any of them
    // would replace or remove content this build can't read.
    EXPECT_EQ(store.Save("Data_Achievement.txt?tag=10011", true).Code(), SaveErrorCode::Unsupported);
    EXPECT_EQ(store.Delete("Data_Achievement.txt?tag=10000").Code(), SaveErrorCode::Unsupported);
    EXPECT_EQ(store.Delete("Data_Achievement.txt").Code(), SaveErrorCode::Unsupported);
    EXPECT_EQ(notices.back().Kind, SaveNoticeKind::WriteFailed);
    EXPECT_EQ(store.LoadRaw("Data_Achievement.txt").Status().Code(), SaveErrorCode::Unsupported);

    EXPECT_EQ(ReadBytes(folder / "Data_Achievement.txt"), newer) << "the newer file is untouched";
    EXPECT_TRUE(folder.FilesContaining(".damaged-").empty());
    // Other files are saved as usual.
    EXPECT_TRUE(store.Save("Data_Route.txt?tag=1000", true));
}

TEST(SaveDamageTest, WithoutAGoodCopyTheFileReadsAsAbsentAndSaysSo) {
    struct Case {
        const char* Name;
        bool BackupDamagedToo;
    };
    for (const Case c : {Case{"no backup", false}, Case{"backup damaged too", true}}) {
        SCOPED_TRACE(c.Name);
        TempFolder fresh;
        SaveStore writer(fresh.String());
        ASSERT_TRUE(writer.Save("Data_Route.txt?tag=30001", true));
        if (c.BackupDamagedToo) {
            ASSERT_TRUE(writer.Save("Data_Route.txt?tag=30002", true));
            // Forty bytes of 0xFF stand in for a backup that is present but unreadable, so the
            // fallback itself fails.
            WriteBytes(fresh / "Data_Route.txt.bak", Bytes(40, 0xFF));
        }
        WriteBytes(fresh / "Data_Route.txt", Truncated(ReadBytes(fresh / "Data_Route.txt"), 20));

        Debug::Capture log;
        SaveStore store(fresh.String());
        // This first read handles the damage and moves the file aside. The load after it therefore
        // reports a missing file rather than a malformed one.
        EXPECT_FALSE(store.Exists("Data_Route.txt"));
        EXPECT_EQ(store.Load<bool>("Data_Route.txt?tag=30001").Status().Code(), SaveErrorCode::MissingFile);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "has no good copy to fall back on"));
        // Comparing the two booleans checks both directions: the message must appear when the
        // backup is damaged and must not appear when there is none.
        EXPECT_EQ(log.Contains(LogLevel::Error, "is damaged too"), c.BackupDamagedToo);
        EXPECT_EQ(fresh.FilesContaining(".damaged-").size(), 1u);
    }
}

TEST(SaveDamageTest, ARawLoadOfADamagedFileGivesTheRestoredCopy) {
    TempFolder folder;
    WriteTwoVersions(folder);
    const Bytes good = ReadBytes(folder / "Data_Achievement.txt.bak");
    WriteBytes(folder / "Data_Achievement.txt", Flipped(ReadBytes(folder / "Data_Achievement.txt"), 20));
    Debug::Capture log;
    SaveStore store(folder.String());
    // A raw load runs the same damage check as a tagged one, so the caller receives the backup's
    // bytes and not the flipped ones on disk.
    auto raw = store.LoadRaw("Data_Achievement.txt");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw.Value(), good);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
}

}  // namespace
}  // namespace engine
