/*
 * Exercises a store through its public calls: typed values, deletion, backups, raw bytes and
 * failed writes. Most tests save through the fixture's store and then check the result through a
 * second store on the same folder, because a store answers reads from memory and would otherwise
 * hide what reached the disk. Failures are injected at single steps of a write, and the file on
 * disk and the store's memory must agree afterwards.
 */
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveFileFormat.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using storage_testing::Point;
using storage_testing::ReadBytes;
using storage_testing::TempFolder;

// Another record type, to show that a tag keeps the type it was written with.
struct Tally {
    std::int32_t Count = 0;
};
void WriteTally(SaveWriter& w, const Tally& t) { w.Int32(t.Count); }
void ReadTally(SaveReader& r, Tally& t) { t.Count = r.Int32(); }

// A serialiser whose read takes more than its write gave.
struct Greedy {
    std::int32_t A = 0;
    std::int32_t B = 0;
};
// Writes one integer where ReadGreedy takes two, so the second read runs past the end of the
// record. The store must report that as malformed instead of returning a made-up B.
void WriteGreedy(SaveWriter& w, const Greedy& g) { w.Int32(g.A); }
void ReadGreedy(SaveReader& r, Greedy& g) {
    g.A = r.Int32();
    g.B = r.Int32();
}

class SaveStoreTest : public ::testing::Test {
protected:
    // Declared before the store because members are initialised in order and the store's
    // initialiser needs the folder's path.
    TempFolder folder;
    SaveStore store{folder.String()};

    // Runs before each test, so the same types are registered repeatedly under the same names.
    // Those names also show up in the type mismatch messages checked below.
    void SetUp() override {
        storage_testing::RegisterPoint();
        SaveTypes::Register<Tally>("Tally", WriteTally, ReadTally);
        SaveTypes::Register<Greedy>("Greedy", WriteGreedy, ReadGreedy);
    }

    // A store that has seen nothing yet, so it reads from disk.
    SaveStore Reopened() const { return SaveStore(folder.String()); }
};

TEST_F(SaveStoreTest, EveryValueTypeReadsBackFromDisk) {
    // The values include the largest 32-bit integer, a negative one, an empty label, a large
    // negative float and text outside ASCII.
    const std::vector<Point> points = {{1, 2.5f, "one"}, {-7, 0, ""}, {2147483647, -1e30f, "ünï"}};
    const std::map<std::int32_t, Point> byId = {{3, {3, 0.5f, "c"}}, {-1, {0, 0, "minus"}}};
    // The smallest 32-bit integer is written as a subtraction because 2147483648 doesn't fit in an
    // int, so negating it would not give an int constant.
    ASSERT_TRUE(store.Save("Values.txt?tag=Int", std::int32_t{-2147483647 - 1}));
    ASSERT_TRUE(store.Save("Values.txt?tag=Bool", true));
    ASSERT_TRUE(store.Save("Values.txt?tag=Float", 0.7f));
    ASSERT_TRUE(store.Save("Values.txt?tag=Text", std::string("bgm_05.rest")));
    ASSERT_TRUE(store.Save("Values.txt?tag=Ints", std::vector<std::int32_t>{5, 9, -3}));
    ASSERT_TRUE(store.Save("Values.txt?tag=Points", points));
    ASSERT_TRUE(store.Save("Values.txt?tag=ById", byId));
    ASSERT_TRUE(store.Save("Values.txt?tag=Empty", std::vector<Point>{}));

    SaveStore fresh = Reopened();
    EXPECT_EQ(fresh.Load<std::int32_t>("Values.txt?tag=Int").Value(), -2147483647 - 1);
    EXPECT_TRUE(fresh.Load<bool>("Values.txt?tag=Bool").Value());
    // Compared exactly, without a tolerance: a saved float has to come back unchanged.
    EXPECT_EQ(fresh.Load<float>("Values.txt?tag=Float").Value(), 0.7f);
    EXPECT_EQ(fresh.Load<std::string>("Values.txt?tag=Text").Value(), "bgm_05.rest");
    EXPECT_EQ(fresh.Load<std::vector<std::int32_t>>("Values.txt?tag=Ints").Value(), (std::vector<std::int32_t>{5, 9, -3}));
    EXPECT_EQ(fresh.Load<std::vector<Point>>("Values.txt?tag=Points").Value(), points);
    // The extra parentheses keep the comma inside the map's template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((fresh.Load<std::map<std::int32_t, Point>>("Values.txt?tag=ById").Value()), byId);
    EXPECT_TRUE(fresh.Load<std::vector<Point>>("Values.txt?tag=Empty").Value().empty());
}

TEST_F(SaveStoreTest, MissingOrMistypedValuesAreErrorsNotDefaults) {
    // Asked before anything is saved, so the file itself is missing. Once the file exists, an
    // unknown tag gives MissingTag instead.
    EXPECT_EQ(store.Load<bool>("Flags.txt?tag=1").Status().Code(), SaveErrorCode::MissingFile);
    ASSERT_TRUE(store.Save("Flags.txt?tag=1", true));
    ASSERT_TRUE(store.Save("Flags.txt?tag=Tallies", std::vector<Tally>{{4}}));
    ASSERT_TRUE(store.Save("Flags.txt?tag=Greedy", std::vector<Greedy>{{1, 2}}));

    // Must come before the table, since the loads run while the array is being built and the
    // messages checked further down are logged at that point.
    Debug::Capture log;
    struct Case {
        const char* Name;
        SaveErrorCode Code;
        SaveErrorCode Expected;
    };
    const Case cases[] = {
        {"absent tag", store.Load<bool>("Flags.txt?tag=2").Status().Code(), SaveErrorCode::MissingTag},
        {"boolean read as integer", store.Load<std::int32_t>("Flags.txt?tag=1").Status().Code(), SaveErrorCode::WrongType},
        {"records of another type", store.Load<std::vector<Point>>("Flags.txt?tag=Tallies").Status().Code(),
         SaveErrorCode::WrongType},
        {"list read as map", store.Load<std::map<std::int32_t, Tally>>("Flags.txt?tag=Tallies").Status().Code(),
         SaveErrorCode::WrongType},
        {"reader takes more than was written", store.Load<std::vector<Greedy>>("Flags.txt?tag=Greedy").Status().Code(),
         SaveErrorCode::Malformed},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Code, c.Expected) << c.Name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds a boolean, not a 32-bit integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds a list of records \"Tally\", not a list of records \"Point\""));
    // The faulty tag spoils nothing else in its file.
    EXPECT_EQ(store.Load<std::vector<Tally>>("Flags.txt?tag=Tallies").Value()[0].Count, 4);
}

TEST_F(SaveStoreTest, ExistsAndDeleteWorkOnTagsOrWholeFiles) {
    EXPECT_FALSE(store.Exists("Chat.txt"));
    // Deleting something that isn't there counts as success, and it must not create an empty file
    // as a side effect.
    EXPECT_TRUE(store.Delete("Chat.txt?tag=0"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Chat.txt")) << "deleting an absent tag writes nothing";

    ASSERT_TRUE(store.Save("Chat.txt?tag=0", std::vector<std::int32_t>{1}));
    ASSERT_TRUE(store.Save("Chat.txt?tag=7", std::vector<std::int32_t>{2}));
    EXPECT_TRUE(store.Exists("Chat.txt"));
    EXPECT_TRUE(store.Exists("Chat.txt?tag=7"));
    EXPECT_FALSE(store.Exists("Chat.txt?tag=8"));

    EXPECT_TRUE(store.Delete("Chat.txt?tag=0"));
    EXPECT_TRUE(store.Delete("Chat.txt?tag=7"));
    // Both tags are gone by now, but the file remains with no entries. Removing the last tag is
    // not the same as deleting the file.
    SaveStore fresh = Reopened();
    EXPECT_TRUE(fresh.Exists("Chat.txt")) << "a file without tags still exists";
    EXPECT_FALSE(fresh.Exists("Chat.txt?tag=7"));

    EXPECT_TRUE(fresh.Delete("Chat.txt"));
    EXPECT_FALSE(fresh.Exists("Chat.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Chat.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Chat.txt.bak")) << "a deleted file stays as its backup";
}

TEST_F(SaveStoreTest, EachReplacementKeepsThePreviousFileAsBackup) {
    ASSERT_TRUE(store.Save("Data.txt?tag=Music", std::string("first")));
    // Captured between the two saves, since the second one replaces this file and must leave
    // exactly these bytes as the backup.
    auto first = ReadBytes(folder / "Data.txt");
    ASSERT_TRUE(store.Save("Data.txt?tag=Music", std::string("second")));
    EXPECT_EQ(ReadBytes(folder / "Data.txt.bak"), first);
    // Decoding the file shows that saving a tag again replaces its entry: one tag saved twice
    // leaves one entry, not two.
    auto entries = DecodeSaveFile(ReadBytes(folder / "Data.txt"));
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries.Value().size(), 1u);
}

TEST_F(SaveStoreTest, ReadsComeFromMemoryAndWritesAddToAnotherProcesssTags) {
    // Two stores on one folder play the part of two processes, each with its own copy in memory.
    SaveStore other = Reopened();
    ASSERT_TRUE(store.Save("Route.txt?tag=1", true));
    ASSERT_TRUE(other.Save("Route.txt?tag=2", true));
    EXPECT_FALSE(store.Exists("Route.txt?tag=2")) << "the first store still reads its own copy";

    // Before writing, the first store sees that the file was replaced and reloads it.
    ASSERT_TRUE(store.Save("Route.txt?tag=3", true));
    // Without the reload, the first store would have written tags 1 and 3 from its old copy and
    // lost tag 2. The fresh store has to find all three.
    SaveStore fresh = Reopened();
    for (const char* tag : {"Route.txt?tag=1", "Route.txt?tag=2", "Route.txt?tag=3"}) {
        EXPECT_TRUE(fresh.Exists(tag)) << tag;
    }
}

TEST_F(SaveStoreTest, RawBytesTravelBetweenFoldersAndTheTagPartIsIgnored) {
    ASSERT_TRUE(store.Save("Data_ChatData.txt?tag=0", std::vector<Point>{{10000100, 48.5f, ""}}));
    ASSERT_TRUE(store.Save("Data_ChatData.txt?tag=3", std::vector<Point>{{20000100, 0, "x"}}));
    // The identifier names tag 0, yet the result is the whole file. That is why tag 3 can be read
    // from the other folder further down.
    auto raw = store.LoadRaw("Data_ChatData.txt?tag=0");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw.Value(), ReadBytes(folder / "Data_ChatData.txt"));

    TempFolder elsewhere;
    SaveStore target(elsewhere.String());
    ASSERT_TRUE(target.SaveRaw("Data_ChatData.txt?tag=0", raw.Value()));
    EXPECT_EQ(ReadBytes(elsewhere / "Data_ChatData.txt"), raw.Value());
    EXPECT_EQ(target.Load<std::vector<Point>>("Data_ChatData.txt?tag=3").Value()[0].Label, "x");
    EXPECT_EQ(target.LoadRaw("Data_ChatData.txt").Status().Code(), SaveErrorCode::None);
    EXPECT_EQ(target.LoadRaw("Nothing.txt").Status().Code(), SaveErrorCode::MissingFile);
}

TEST_F(SaveStoreTest, RawSaveDropsTheInMemoryCopy) {
    ASSERT_TRUE(store.Save("Data.txt?tag=GameComplete", false));
    // Builds a complete file outside the store, with the opposite value for the same tag, so the
    // load at the end can tell the cached value from the replaced one.
    SaveEntries replacement;
    SaveWriter w;
    w.Bool(true);
    replacement["GameComplete"] = SaveEntry{SaveKind::Bool, "", w.Take()};
    ASSERT_TRUE(store.SaveRaw("Data.txt", EncodeSaveFile(replacement)));
    // The same store cached false when it saved. Reading true shows that the raw save made it give
    // up that copy.
    EXPECT_TRUE(store.Load<bool>("Data.txt?tag=GameComplete").Value());
}

TEST_F(SaveStoreTest, RawSaveChecksTheBytesBeforeReplacingAnything) {
    ASSERT_TRUE(store.Save("Data_Route.txt?tag=30001", true));
    const auto before = ReadBytes(folder / "Data_Route.txt");
    // Each broken variant starts as a copy of the valid file, one short by its last byte and the
    // other with a single bit changed in the middle. Only the checks on the content can catch the
    // second, as its length is right.
    auto truncated = before;
    truncated.resize(truncated.size() - 1);
    auto flipped = before;
    flipped[flipped.size() / 2] ^= 0x40;
    const std::string text = "{\"not\": \"a save file\"}";
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    } cases[] = {
        {"text", std::vector<std::uint8_t>(text.begin(), text.end())},
        {"truncated", truncated},
        {"flipped byte", flipped},
    };
    for (const auto& c : cases) {
        Debug::Capture log;
        SaveStatus status = store.SaveRaw("Data_Route.txt", c.Bytes);
        EXPECT_EQ(status.Code(), SaveErrorCode::Malformed) << c.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused the raw bytes")) << c.Name;
        // The refusal must leave both sides alone: the bytes on disk here, and the value the store
        // returns on the next line.
        EXPECT_EQ(ReadBytes(folder / "Data_Route.txt"), before) << c.Name;
        EXPECT_TRUE(store.Load<bool>("Data_Route.txt?tag=30001").Value()) << c.Name;
    }
}

TEST_F(SaveStoreTest, RawSaveOfNoBytesRemovesTheFile) {
    ASSERT_TRUE(store.Save("Data_History.txt?tag=50000", true));
    // An empty byte list means removal, not a file of length zero. For a file that never existed
    // the same call still succeeds, as the last check shows.
    ASSERT_TRUE(store.SaveRaw("Data_History.txt", {}));
    EXPECT_FALSE(store.Exists("Data_History.txt"));
    EXPECT_FALSE(Reopened().Exists("Data_History.txt"));
    EXPECT_TRUE(store.SaveRaw("Never.txt", {})) << "no file becomes no file";
}

TEST_F(SaveStoreTest, TemporaryFilesOfKilledWritersAreRemovedOnFirstUse) {
    // The fixture has already constructed the store when this leftover is written, so the cleanup
    // must happen on the store's first use and not in its constructor.
    storage_testing::WriteText(folder / "Data.txt.tmp-99999-3", "half a file");
    Debug::Capture log;
    ASSERT_TRUE(store.Save("Data.txt?tag=GameComplete", true));
    EXPECT_TRUE(folder.FilesContaining(".tmp-").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Removed an unfinished save file"));
}

// One injected failure: the step of the write that fails, the errno value it fails with, and the
// text expected in both the log and the returned status.
struct WriteFailure {
    const char* Name;
    SaveIoStep Step;
    int Error;
    // True when the new content is in place although the call reports the failure.
    bool Replaced;
    const char* Reason;
};

// Inherits the folder, store and type registration of the plain fixture and adds the failure to
// inject as the test's parameter.
class SaveStoreWriteFailureTest : public SaveStoreTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(SaveStoreWriteFailureTest, FailedWriteLeavesTheFileAndTheStoreAsTheyWere) {
    const WriteFailure& c = GetParam();
    ASSERT_TRUE(store.Save("Data_GameData.txt?tag=ID", std::int32_t{10000100}));
    const auto before = ReadBytes(folder / "Data_GameData.txt");
    SaveStatus status;
    {
        // The fault lasts only until the end of this block, so the first save before it and the
        // reads and the save after it run normally.
        storage_testing::FaultScope fault(c.Step, c.Error, "Data_GameData.txt");
        Debug::Capture log;
        status = store.Save("Data_GameData.txt?tag=ID", std::int32_t{20000100});
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Reason));
    }
    EXPECT_EQ(status.Code(), SaveErrorCode::Io);
    EXPECT_NE(status.Message().find(c.Reason), std::string::npos) << status.Message();
    EXPECT_TRUE(folder.FilesContaining(".tmp-").empty());
    // Flushing the folder comes after the rename, so when that step fails the new file is already
    // in place and 20000100 is read. A failure at one of the other steps leaves 10000100.
    std::int32_t expected = c.Replaced ? 20000100 : 10000100;
    // Checked in memory and then from disk, as a store that kept the failed value, or dropped one
    // that was in place, would disagree with its own file.
    EXPECT_EQ(store.Load<std::int32_t>("Data_GameData.txt?tag=ID").Value(), expected);
    EXPECT_EQ(Reopened().Load<std::int32_t>("Data_GameData.txt?tag=ID").Value(), expected);
    if (!c.Replaced) {
        EXPECT_EQ(ReadBytes(folder / "Data_GameData.txt"), before);
    }
    // The next write goes through again.
    EXPECT_TRUE(store.Save("Data_GameData.txt?tag=ID", std::int32_t{30000100}));
}

// The reasons are the system's texts for the errno values. The names become part of the test
// names, where gtest allows no spaces, so they are written as single words.
INSTANTIATE_TEST_SUITE_P(
    Steps, SaveStoreWriteFailureTest,
    ::testing::Values(WriteFailure{"DiskFull", SaveIoStep::Write, ENOSPC, false, "No space left on device"},
                      WriteFailure{"OpenRefused", SaveIoStep::Open, EACCES, false, "Permission denied"},
                      WriteFailure{"FlushFails", SaveIoStep::FlushFile, EIO, false, "Input/output error"},
                      WriteFailure{"RenameFails", SaveIoStep::Rename, EIO, false, "Input/output error"},
                      WriteFailure{"FolderFlushFails", SaveIoStep::FlushFolder, EIO, true, "Input/output error"}),
    [](const ::testing::TestParamInfo<WriteFailure>& step) { return std::string(step.param.Name); });

TEST_F(SaveStoreTest, AFailedBackupDoesNotStopTheSave) {
    ASSERT_TRUE(store.Save("Data.txt?tag=Music", std::string("a")));
    // Stays active to the end of the test. Keeping a backup is optional to a save: its failure
    // gives a warning, and the new value is still written.
    storage_testing::FaultScope fault(SaveIoStep::Backup, EPERM);
    Debug::Capture log;
    EXPECT_TRUE(store.Save("Data.txt?tag=Music", std::string("b")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot keep a backup"));
    EXPECT_EQ(Reopened().Load<std::string>("Data.txt?tag=Music").Value(), "b");
}

}  // namespace
}  // namespace engine
