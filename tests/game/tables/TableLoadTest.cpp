/*
 * Drives TableLoad through a simulated engine and a fake data source, from queuing table names to
 * the records in Table. A load call queues files, and a coroutine takes them one by one, waits for
 * each request, has it read, and lingers for a second before the loader is idle. The tests step
 * frames by hand, so delays can be checked as exact frame counts. Queue order, requests and
 * results are read from the log and from the paths the source was asked for.
 */
#include "game/tables/TableLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/tables/Table.h"
#include "tests/support/FakeDataSource.h"
#include "tests/support/TableBytes.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::LogLevel;
using testing_support::TableBytes;

// At this step a second is 60 frames and a tenth of a second is 6, which the frame counts below
// build on.
constexpr double kFrame = 1.0 / 60;

// The order is part of what is tested: it must match the queue, the requested paths and the
// completion lines, where Death is at index 5 and Route at 14.
const std::vector<std::string> kContentTables = {
    "Achievements", "Characters", "ChatData", "Checkpoint", "Credit",   "Death",    "Dream",  "End",
    "History",      "Informations", "LobbyDialog", "Notification", "PR", "Prologue", "Route", "SourceList"};

class TableLoadTest : public ::testing::Test {
protected:
    // The members below are built from one another, so their order matters: the source and the
    // root object need the engine, and the loader needs the root.
    engine::Engine engine;
    testing_support::FakeDataSource& source = testing_support::InstallFakeDataSource(engine);
    engine::GameObject& root = engine.CreateObject("SuperManager");
    TableLoad& loader = root.AddComponent<TableLoad>();
    Debug::Capture log;

    void SetUp() override {
        Table::ClearAll();
        // The path is static and shared by all loaders, so TearDown has to reset it for later
        // tests.
        TableLoad::_data_path = "/data/";
    }
    void TearDown() override {
        Table::ClearAll();
        TableLoad::_data_path.clear();
    }

    // A table without an entry here counts as a missing file; a second call for the same table
    // replaces its bytes.
    void File(const std::string& table, const TableBytes& bytes) { source.Files["/data/" + table + ".bytes"] = bytes; }

    // Steps frames until the loader is idle; returns the number of frames it took.
    int RunUntilIdle(int limit = 10000) {
        int frames = 0;
        // The limit keeps a loader that never becomes idle from hanging the test. In that case the
        // returned count equals the limit.
        while (!loader.isWorkingDone() && frames < limit) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    // Gives one line for each file read, in reading order, so a table's position in kContentTables
    // is also its index here.
    std::vector<std::string> Completions() const {
        std::vector<std::string> lines;
        for (const auto& m : log.Messages()) {
            if (m.Text.find(" Complete : ") != std::string::npos) lines.push_back(m.Text);
        }
        return lines;
    }
};

TEST_F(TableLoadTest, ContentLoadQueuesTheSixteenTablesInOrderAndNoTextTable) {
    // With a delay of one frame the first request is still open when the call returns, so the
    // queue can be inspected before anything has been read.
    source.LatencyFrames = 1;
    loader.DoTableLoad();
    EXPECT_FALSE(loader.isWorkingDone());
    // The first file is taken by the routine at once; the rest wait in the queue.
    EXPECT_EQ(loader.JobCount(), 15);
    std::vector<std::string> queued;
    for (const auto& m : log.Messages()) {
        // A queued table is logged as its bare name, while warnings about files contain a path, so
        // the slash tells them apart.
        if (m.Level == LogLevel::Warning && m.Text.find('/') == std::string::npos) queued.push_back(m.Text);
    }
    EXPECT_EQ(queued, kContentTables);
    RunUntilIdle();
    std::vector<std::string> expected;
    for (const auto& name : kContentTables) expected.push_back("/data/" + name + ".bytes");
    // No file was provided, so every request fails, and still all sixteen are made in order.
    EXPECT_EQ(source.Requested, expected);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Load Complete"));
}

TEST_F(TableLoadTest, ReadsEveryContentTableAndReportsEachFile) {
    File("Route", TableBytes().Int(6001).List({7001, 7002}).Int(6002).List({}));
    File("Death", TableBytes().Int(3001).Int(3101).Int(20000100));
    loader.DoTableLoad();
    RunUntilIdle();
    ASSERT_EQ(Table::Route.Count(), 2u);
    EXPECT_EQ(Table::Route[6001].Arr_Checkpoint, (std::vector<std::int32_t>{7001, 7002}));
    EXPECT_TRUE(Table::Route[6002].Arr_Checkpoint.empty());
    EXPECT_EQ(Table::Death[3001].ResetIndex, 20000100);
    auto completions = Completions();
    ASSERT_EQ(completions.size(), 16u);
    // Three numbers of four bytes make one record of 12 bytes.
    EXPECT_EQ(completions[5], "Death Complete : 1, 12");
    // The first record takes 16 bytes with its two checkpoints and the second 8 with an empty
    // list, 24 together.
    EXPECT_EQ(completions[14], "Route Complete : 2, 24");
    EXPECT_EQ(completions[0], "Achievements Complete : 0, 0");  // missing: an empty table
}

TEST_F(TableLoadTest, AMissingFileLeavesItsTableEmptyAndLoadingGoesOn) {
    for (const auto& name : kContentTables) {
        if (name != "Route") File(name, TableBytes());
    }
    // Replaces the empty file set in the loop. SourceList comes after Route in the queue, so its
    // record shows that loading went past the missing file.
    File("SourceList", TableBytes().Int(1).Text("Pictures/sea"));
    loader.DoTableLoad();
    RunUntilIdle();
    EXPECT_TRUE(loader.isWorkingDone());
    EXPECT_TRUE(Table::Route.Empty());
    EXPECT_EQ(Table::SourceList[1].Image, "Pictures/sea");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "File does not exist : /data/Route.bytes, No such file or directory"));
}

TEST_F(TableLoadTest, TextTablesLoadOnlyByTheirExactName) {
    // The file exists, so the empty table after the content load means it was not requested, not
    // that it was missing.
    File("Multilingual_Kor", TableBytes().TextRecord(1, "터치하여 시작").TextRecord(2, "{0}일차"));
    loader.DoTableLoad();
    RunUntilIdle();
    EXPECT_TRUE(Table::Multilingual_Eng.Empty());
    EXPECT_TRUE(Table::Multilingual_Kor.Empty());

    struct Case {
        const char* Name;
        bool Known;
    };
    // The known name must come last, because it leaves the loader busy and the cases before it
    // expect an idle one. Matching takes neither another letter case nor a shorter or longer name.
    for (const Case& c : {Case{"multilingual_kor", false}, Case{"Multilingual_", false},
                          Case{"Multilingual_Korean", false}, Case{"Tag", false}, Case{"", false},
                          Case{"Multilingual_Kor", true}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(loader.DoTableLoad(c.Name), c.Known);
        EXPECT_EQ(loader.isWorkingDone(), !c.Known);
    }
    RunUntilIdle();
    EXPECT_EQ(Table::Multilingual_Kor.Count(), 2u);
    EXPECT_EQ(Table::Multilingual_Kor[2].Content, "{0}일차");
}

TEST_F(TableLoadTest, EveryTableHasALoadOperationByName) {
    std::vector<std::string> names = kContentTables;
    for (const char* lang : {"CNS", "CNT", "Eng", "Esp", "Fre", "Ger", "Idn", "Jpn", "Kor", "PRT", "Rus", "Tha"}) {
        names.push_back(std::string("Multilingual_") + lang);
    }
    for (const auto& name : names) EXPECT_TRUE(loader.DoTableLoad(name)) << name;
    RunUntilIdle();
    // Sixteen content tables and twelve languages.
    EXPECT_EQ(source.Requested.size(), 28u);
}

TEST_F(TableLoadTest, PollsAPendingRequestEveryTenthOfASecond) {
    File("Credit", TableBytes().Int(0).Int(0).Text("Quorvel"));
    // Polls fall on frames 6 and 12. At frame 6 the request is still open, so five more frames
    // pass between its completion at 7 and the reading.
    source.LatencyFrames = 7;  // done at frame 7: seen by the poll of frame 12 (0.2 s)
    std::vector<std::int64_t> parsedAt;
    Debug::SetSink([&](LogLevel, std::string_view text) {
        if (text.find(" Complete : ") != std::string_view::npos) parsedAt.push_back(engine.GetTime().FrameCount);
    });
    loader.DoTableLoad("Credit");
    int frames = RunUntilIdle();
    // The sink refers to variables of this test, so it has to be removed before they go out of
    // scope.
    Debug::SetSink(nullptr);
    EXPECT_EQ(parsedAt, (std::vector<std::int64_t>{12}));
    // Then the one-second linger before the loader becomes idle.
    EXPECT_EQ(frames, 12 + 60);
}

TEST_F(TableLoadTest, AFileThatCompletesAtOnceIsReadWithoutWaiting) {
    File("Credit", TableBytes().Int(0).Int(0).Text("Quorvel"));
    loader.DoTableLoad("Credit");
    EXPECT_EQ(Table::Credit.Count(), 1u);  // within the call: the routine started synchronously
    // Nothing but the linger of one second is left to wait for.
    EXPECT_EQ(RunUntilIdle(), 60);
}

TEST_F(TableLoadTest, AFileQueuedDuringTheLingerIsReadByTheSameRoutine) {
    File("Credit", TableBytes().Int(0).Int(0).Text("Quorvel"));
    File("Multilingual_Eng", TableBytes().TextRecord(1, "Touch to start"));
    loader.DoTableLoad("Credit");
    auto routine = loader.working.State();
    // Stops halfway through the linger of 60 frames, when Credit has been read but the loader is
    // not idle yet.
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    ASSERT_FALSE(loader.isWorkingDone());
    loader.DoTableLoad("Multilingual_Eng");
    // The new file waits in the queue: the routine is lingering and does not take it up at once,
    // even though its request could complete immediately.
    EXPECT_EQ(loader.JobCount(), 1);
    EXPECT_EQ(loader.working.State(), routine);
    int frames = RunUntilIdle();
    // The queued file is read when the linger ends, then a new linger starts.
    EXPECT_EQ(frames, 30 + 60);
    EXPECT_EQ(Table::Multilingual_Eng[1].Content, "Touch to start");
    // The message belongs to the end of the whole run, so extending the linger must not produce it
    // twice.
    EXPECT_EQ(log.Count(LogLevel::Log, "Load Complete"), 1);
}

TEST_F(TableLoadTest, AMalformedFileKeepsItsGoodRecordsAndTheQueueFinishes) {
    // The second record ends inside its list.
    File("Route", TableBytes().Int(6001).List({7001}).Int(6002).Int(5).Int(7001));
    File("SourceList", TableBytes().Int(1).Text("Pictures/sea"));
    loader.DoTableLoad();
    RunUntilIdle();
    EXPECT_TRUE(loader.isWorkingDone());
    EXPECT_EQ(Table::Route.Count(), 1u);
    // Route is followed by SourceList in the queue, so this record proves that the stop ended one
    // file and not the run.
    EXPECT_EQ(Table::SourceList.Count(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Route : reading stopped"));
}

TEST_F(TableLoadTest, DuplicateKeysKeepTheFirstRecordAndCountEveryRecord) {
    File("Death", TableBytes().Int(3001).Int(1).Int(10).Int(3002).Int(2).Int(20).Int(3001).Int(3).Int(30));
    loader.DoTableLoad("Death");
    RunUntilIdle();
    EXPECT_EQ(Table::Death.Count(), 2u);
    EXPECT_EQ(Table::Death[3001].Subtitle, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Death : Aleady Exist ID : 3001"));
    // Nine numbers make 36 bytes, and the count of 3 includes the repeated record although the
    // table keeps two.
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Death Complete : 3, 36"));
}

}  // namespace
}  // namespace quorvel
