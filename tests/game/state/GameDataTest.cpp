/*
 * Takes the game's progress through its whole life: changed in memory, written to files, read
 * after a simulated restart, damaged, and copied to another folder. GameData is a set of static
 * functions over shared memory, so a Restart between writing and reading is what shows that a
 * value came from disk. Flags, routes and music are written by their setters, while characters and
 * the event log wait for SaveData_GameData or SaveData_OnChapterStart. After a restart,
 * InitializeData brings back the node, and the matching load call brings back the characters and
 * the log.
 */
#include "game/state/GameData.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "game/state/SaveLayout.h"
#include "tests/game/state/GameStateFixture.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::LogLevel;
using storage_testing::ReadBytes;
using storage_testing::WriteText;

// Gives the suite its own name. The temporary folder, Restart and the recorded announcements are
// inherited from GameStateTest.
class GameDataTest : public testing::GameStateTest {};

TEST_F(GameDataTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(GameData::LoadData_ID(), 10000100);
    EXPECT_EQ(GameData::Data_ID(), 10000100);
    EXPECT_EQ(GameData::Data_RouteID(), 0);
    EXPECT_FALSE(GameData::Data_GameComplete());
    EXPECT_FALSE(GameData::GetAchievement(10000));
    EXPECT_FALSE(GameData::GetHistory(50000));
    EXPECT_FALSE(GameData::GetRoute(1000));
    EXPECT_TRUE(GameData::LoadData_ChatData(0).empty());
    EXPECT_TRUE(GameData::Data_EventLog.empty());
    ASSERT_EQ(GameData::Data_Character.size(), 7u);
    EXPECT_EQ(GameData::Data_Character.begin()->first, 1);
    // Every character must equal a default-built one, so a new field in Character is covered here
    // without a change.
    for (const auto& [id, c] : GameData::Data_Character) EXPECT_EQ(c, Character{}) << id;

    // One event is put in memory first, so that a failing load which cleared the log would show.
    GameData::SetEventLog(5);
    EXPECT_FALSE(GameData::LoadData_GameData());
    EXPECT_FALSE(GameData::LoadData_OnChapterStart());
    EXPECT_EQ(GameData::Data_EventLog, std::vector<std::int32_t>{5}) << "nothing to load leaves memory alone";
    EXPECT_TRUE(folder.FilesContaining(".txt").empty()) << "reading writes nothing";
}

// Only zero is replaced, by 10000100. A negative number such as -5 is returned as it was stored,
// so callers cannot take a loaded node to be positive.
TEST_F(GameDataTest, TheSavedNodeIsReadWithZeroMeaningTheStart) {
    struct Case {
        std::int32_t Stored;
        std::int32_t Read;
    };
    for (Case c : {Case{0, 10000100}, Case{20000100, 20000100}, Case{-5, -5}}) {
        ASSERT_TRUE(GameData::Data_ID_Save(c.Stored));
        EXPECT_EQ(GameData::LoadData_ID(), c.Read) << c.Stored;
    }
    EXPECT_EQ(GameData::Data_ID(), 10000100) << "Data_ID_Save leaves memory alone";
}

// The day is the leading digit of the eight-digit node less one: 20000100 gives 1 and 89999999
// gives 7. Node 90000005 would give 8 that way, but its chat record's first success link leads to
// day 2, so 2 is the answer.
TEST_F(GameDataTest, DataDateIsTheDayOfTheNodeOrOfItsFirstSuccessLink) {
    ChatData shared;
    shared.Num = 90000005;
    shared.Sel01_NextIndex_Suc = TagManager::Table::PR::Day2;
    Table::ChatData.TryAdd(shared.Num, std::move(shared));
    struct Case {
        std::int32_t Node;
        std::int32_t Day;
    };
    for (Case c : {Case{10000100, 0}, Case{20000100, 1}, Case{89999999, 7}, Case{90000005, 2}}) {
        GameData::Data_ID(c.Node);
        EXPECT_EQ(GameData::Data_Date(), c.Day) << c.Node;
    }
}

// Reliability stays within 0 to 100, yet the announcement carries the change that was asked for:
// 98 plus 5 stops at 100 and still announces 5, not 2. A locked character's value changes all the
// same, from 50 to 55, but silently. The two extreme cases fail if the sum wraps in 32 bits before
// it is clamped.
TEST_F(GameDataTest, ReliabilityIsClampedAndOnlyUnlockedCharactersAnnounceTheRequestedChange) {
    struct Case {
        const char* Name;
        std::int32_t Start;
        bool Unlocked;
        std::int32_t Add;
        std::int32_t Result;
    };
    const Case cases[] = {
        {"up to the top", 98, true, 5, 100},
        {"down to the floor", 2, true, -5, 0},
        {"locked", 50, false, 5, 55},
        {"no overflow", 100, true, std::numeric_limits<std::int32_t>::max(), 100},
        {"no underflow", 0, true, std::numeric_limits<std::int32_t>::min(), 0},
    };
    for (const Case& c : cases) {
        // Cleared before SetReliability, so the expected list also shows that setting a value
        // announces nothing, even when the case before left the character unlocked.
        announced.clear();
        GameData::SetReliability(3, c.Start);
        GameData::SetCharacterUnlocked(3, c.Unlocked);
        GameData::AddReliability(3, c.Add);
        EXPECT_EQ(GameData::GetReliability(3), c.Result) << c.Name;
        std::vector<std::pair<std::int32_t, std::int32_t>> expected;
        if (c.Unlocked) expected.emplace_back(3, c.Add);
        EXPECT_EQ(announced, expected) << c.Name;
    }
    // The two-argument setter clamps as well: 150 becomes 100 and -3 becomes 0.
    GameData::SetReliability(4, 150);
    EXPECT_EQ(GameData::GetReliability(4), 100);
    GameData::SetReliability(4, -3);
    EXPECT_EQ(GameData::GetReliability(4), 0);

    GameData::AddCharacterInformation(4, 7);
    GameData::SetCharacterUnlocked(4, true);
    GameData::SetReliability(5, 40);
    // The reset touches reliability alone. Character 4 keeps its unlock and its one piece of
    // information.
    GameData::ResetReliability();
    for (const auto& [id, c] : GameData::Data_Character) EXPECT_EQ(c.Reliability, 0) << id;
    EXPECT_TRUE(GameData::GetCharacterUnlocked(4));
    EXPECT_EQ(GameData::GetInformationsCount(4), 1);
}

// With a single argument SetReliability takes a checkpoint number, not a character. The four Stat
// fields go to characters 2, 3, 4 and 5 in the order they are filled here, and they are stored as
// they stand, so 120 and -2 remain outside the usual range.
TEST_F(GameDataTest, ACheckpointSetsCharactersTwoToFiveUnclamped) {
    Checkpoint checkpoint;
    checkpoint.Num = 1101;
    checkpoint.Stat_Ostrin = 120;
    checkpoint.Stat_Mirel = 5;
    checkpoint.Stat_Tobin = -2;
    checkpoint.Stat_Veyla = 60;
    Table::Checkpoint.TryAdd(checkpoint.Num, std::move(checkpoint));
    // Characters 1, 6 and 7 have no field in a checkpoint; the value 33 would reveal a write to
    // them.
    for (std::int32_t id : {1, 6, 7}) GameData::SetReliability(id, 33);

    GameData::SetReliability(1101);
    EXPECT_EQ(GameData::GetReliability(2), 120);
    EXPECT_EQ(GameData::GetReliability(3), 5);
    EXPECT_EQ(GameData::GetReliability(4), -2);
    EXPECT_EQ(GameData::GetReliability(5), 60);
    for (std::int32_t id : {1, 6, 7}) EXPECT_EQ(GameData::GetReliability(id), 33) << id;

    Debug::Capture log;
    GameData::SetReliability(9999);
    EXPECT_EQ(GameData::GetReliability(2), 120) << "an unknown checkpoint changes nothing";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no checkpoint 9999"));
}

// The map holds characters 1 to 7, so 0, 8, 42 and -1 all miss. A miss must not insert an entry,
// which is why the whole map is compared with a copy taken at the start.
TEST_F(GameDataTest, ACharacterOutsideTheMapIsLoggedAndChangesNothing) {
    const auto before = GameData::Data_Character;
    Debug::Capture log;
    EXPECT_EQ(GameData::GetReliability(42), 0);
    EXPECT_FALSE(GameData::GetCharacterUnlocked(0));
    GameData::AddReliability(42, 5);
    GameData::SetReliability(-1, 5);
    GameData::SetCharacterUnlocked(8, true);
    GameData::AddCharacterInformation(42, 3);
    EXPECT_EQ(GameData::GetInformationsCount(42), 1);
    // The list has two kinds of nothing: 8 gives an empty list, while 9 and -1 give no value at
    // all.
    EXPECT_EQ(GameData::GetCharacterData_Informations(8), std::vector<std::int32_t>{});
    EXPECT_EQ(GameData::GetCharacterData_Informations(9), std::nullopt);
    EXPECT_EQ(GameData::GetCharacterData_Informations(-1), std::nullopt);

    EXPECT_EQ(GameData::Data_Character, before);
    EXPECT_TRUE(announced.empty());
    // Ten calls are made with unknown characters but only six log an error, so some of the lookups
    // miss silently.
    EXPECT_EQ(log.Count(LogLevel::Error, "no character"), 6);
}

// The second 10 is dropped, leaving three entries. Sorting happens on what is returned, while the
// stored vector keeps 30, 10, 20.
TEST_F(GameDataTest, InformationKeepsUnlockOrderAndIsListedSorted) {
    for (std::int32_t info : {30, 10, 20, 10}) GameData::AddCharacterInformation(2, info);
    EXPECT_EQ(GameData::GetInformationsCount(2), 3);
    EXPECT_EQ(GameData::GetCharacterData_Informations(2), (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(GameData::Data_Character[2].Information, (std::vector<std::int32_t>{30, 10, 20}));
}

// An achievement is announced when it goes from not true to true. Setting 10010 twice counts once,
// storing false for 10020 counts nothing, and setting the same 10020 to true later brings the
// count to 2. The history flag does not add to it.
TEST_F(GameDataTest, FlagsAreSavedAtOnceAndOnlyAFirstUnlockIsAnnounced) {
    ASSERT_TRUE(GameData::SetAchievement(10010, true));
    ASSERT_TRUE(GameData::SetAchievement(10010, true));
    ASSERT_TRUE(GameData::SetAchievement(10020, false));
    ASSERT_TRUE(GameData::SetHistory(50101, true));
    EXPECT_EQ(achievementsAnnounced, 1);

    // No save call comes before this restart, so the flags found afterwards were written by the
    // setters themselves.
    Restart();
    EXPECT_TRUE(GameData::GetAchievement(10010));
    EXPECT_FALSE(GameData::GetAchievement(10020));
    EXPECT_TRUE(GameData::Store().Exists("Data_Achievement.txt?tag=10020")) << "false is stored too";
    EXPECT_TRUE(GameData::GetHistory(50101));
    ASSERT_TRUE(GameData::SetAchievement(10020, true));
    EXPECT_EQ(achievementsAnnounced, 2) << "a stored false is not an unlock";
}

// Unlike achievements, a route that is already open is reported again: two unlocks of 1010 give
// two analytics events and two hook calls.
TEST_F(GameDataTest, EveryRouteUnlockIsReportedAndTheCurrentRouteIsSaved) {
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    auto events = analytics->Events();
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events) {
        EXPECT_EQ(e.Name, "Event_OnUnlockRoute");
        EXPECT_EQ(e.ParameterName, "Parameter_RouteID");
        EXPECT_EQ(e.Value, 1010);
    }
    EXPECT_EQ(routeUnlockedHooks, 2);
    // With an argument Data_RouteID stores the route and tells whether that worked; without one it
    // reads the route.
    ASSERT_TRUE(GameData::Data_RouteID(1010));
    EXPECT_EQ(currentRouteHooks, 1);

    Restart();
    EXPECT_TRUE(GameData::GetRoute(1010));
    EXPECT_FALSE(GameData::GetRoute(1000));
    EXPECT_EQ(GameData::Data_RouteID(), 1010);
}

// The repeated 9 is ignored and keeps its first place, so the order is that of first entry: 9,
// then 5.
TEST_F(GameDataTest, TheEventLogHoldsEachIdOnce) {
    GameData::SetEventLog(9);
    GameData::SetEventLog(5);
    GameData::SetEventLog(9);
    EXPECT_EQ(GameData::Data_EventLog, (std::vector<std::int32_t>{9, 5}));
    EXPECT_TRUE(GameData::GetEventLog(5));
    GameData::ResetEventLog();
    EXPECT_FALSE(GameData::GetEventLog(5));
}

TEST_F(GameDataTest, ProgressAndTheChapterSnapshotSurviveARestart) {
    GameData::Data_ID(20000113);
    GameData::AddCharacterInformation(3, 301);
    GameData::SetCharacterUnlocked(3, true);
    GameData::SetReliability(3, 45);
    GameData::SetEventLog(7);
    // The snapshot goes to a file of its own, so the later save with reliability 80 and event 8
    // does not overwrite the 45 and the single event 7 kept here.
    ASSERT_TRUE(GameData::SaveData_OnChapterStart());
    GameData::SetReliability(3, 80);
    GameData::SetEventLog(8);
    ASSERT_TRUE(GameData::SaveData_GameData());
    const auto characters = GameData::Data_Character;

    Restart();
    GameData::InitializeData();
    EXPECT_EQ(GameData::Data_ID(), 20000113);
    // InitializeData has restored the node by now; characters and event log need this separate
    // load.
    ASSERT_TRUE(GameData::LoadData_GameData());
    EXPECT_EQ(GameData::Data_Character, characters);
    EXPECT_EQ(GameData::Data_EventLog, (std::vector<std::int32_t>{7, 8}));

    // A death restores the snapshot but keeps the node.
    GameData::Data_ID(20000200);
    // Memory holds 80 and events 7 and 8 at this point, so 45 and the lone 7 can only come from
    // the snapshot.
    ASSERT_TRUE(GameData::LoadData_OnChapterStart());
    EXPECT_EQ(GameData::GetReliability(3), 45);
    EXPECT_EQ(GameData::Data_EventLog, std::vector<std::int32_t>{7});
    EXPECT_EQ(GameData::Data_ID(), 20000200);
}

// Progress that cannot be recovered takes its running conversation with it: the story
// starts at the opening with nothing of a later chapter in the chat, and what finished
// chapters unlocked stays. Progress that reads keeps its conversation.
TEST_F(GameDataTest, ProgressThatCannotBeRecoveredDropsItsRunningConversation) {
    const std::string progress = (folder / std::string(SaveLayout::GameData)).string();
    // Changes the middle byte of a file. The exclusive or with a value that is not zero guarantees
    // a different byte; the file must exist and not be empty, or the index has nothing to hit.
    auto damage = [](const std::string& file) {
        std::vector<std::uint8_t> bytes = ReadBytes(file);
        bytes[bytes.size() / 2] ^= 0x5a;
        storage_testing::WriteBytes(file, bytes);
    };
    struct Case {
        const char* Name;
        std::function<void()> Harm;
        bool Recovered;
        // The node read after the start-up.
        std::int32_t Node;
    };
    // The node tells which copy was read. The last save holds 20000105 and the .bak file the save
    // before it, 20000104; with both damaged the story falls back to StartID. In the last case the
    // file is readable and only the type of its ID tag is wrong, which still counts as lost.
    const Case cases[] = {
        {"sound", [] {}, true, 20000105},
        {"damaged with a good copy", [&] { damage(progress); }, true, 20000104},
        {"damaged, and its copy too", [&] { damage(progress); damage(progress + ".bak"); }, false, GameData::StartID},
        {"the node stored as a text",
         [] { ASSERT_TRUE(GameData::Store().Save(SaveLayout::Tagged(SaveLayout::GameData, "ID"), std::string("20000105"))); },
         false, GameData::StartID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an empty folder, and the restart after it drops what the previous
        // case left in memory.
        std::filesystem::remove_all(folder.Path());
        Restart();
        GameData::InitializeData();
        GameData::Data_ID(20000104);
        GameData::SetReliability(3, 40);
        // The first of two saves: without it there would be no older state for the .bak file to
        // hold.
        ASSERT_TRUE(GameData::SaveData_GameData());
        GameData::Data_ID(20000105);
        ASSERT_TRUE(GameData::SaveData_GameData());
        // Conversation 0 is the running one, which goes when progress is lost. Conversation 1010
        // and the achievement below stand for what finished chapters left, and must stay in every
        // case.
        ASSERT_TRUE(GameData::SaveData_ChatData(0, {{20000100, true}, {20000104, false}, {20000105, false}}));
        ASSERT_TRUE(GameData::SaveData_ChatData(1010, {{10000100, false}}));
        ASSERT_TRUE(GameData::SetAchievement(2001, true));
        c.Harm();

        Restart();
        Debug::Capture log;
        GameData::InitializeData();
        // The result says whether progress could be read. When it is false, the call has already
        // reset the progress and removed the running conversation.
        EXPECT_EQ(GameData::ReconcileProgress(), c.Recovered);
        // A second restart proves that the repair reached the disk and not only memory.
        Restart();
        GameData::InitializeData();
        EXPECT_EQ(GameData::Data_ID(), c.Node);
        if (c.Recovered) {
            EXPECT_EQ(GameData::LoadData_ChatData(0).size(), 3u);
        } else {
            EXPECT_EQ(GameData::GetReliability(3), 0);
            EXPECT_TRUE(GameData::LoadData_ChatData(0).empty()) << "no later chapter's line outlives its progress";
            EXPECT_TRUE(GameData::ReconcileProgress()) << "once reset, the progress is sound again";
        }
        EXPECT_EQ(GameData::LoadData_ChatData(1010).size(), 1u);
        EXPECT_TRUE(GameData::GetAchievement(2001));
    }
}

// Data_ID_Save writes the ID tag alone, so the file exists without characters or events. The load
// still succeeds: it takes the node, warns once for each absent tag, and leaves reliability 12 and
// event 4 as they were in memory.
TEST_F(GameDataTest, AFileWithoutSomeTagsLoadsWhatItHasAndKeepsTheRest) {
    ASSERT_TRUE(GameData::Data_ID_Save(30000100));
    GameData::SetReliability(2, 12);
    GameData::SetEventLog(4);
    Debug::Capture log;
    ASSERT_TRUE(GameData::LoadData_GameData());
    EXPECT_EQ(GameData::Data_ID(), 30000100);
    EXPECT_EQ(GameData::GetReliability(2), 12);
    EXPECT_EQ(GameData::Data_EventLog, std::vector<std::int32_t>{4});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Data_GameData.txt?tag=Character cannot be loaded"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Data_GameData.txt?tag=EventLog cannot be loaded"));
}

TEST_F(GameDataTest, WithTheDiskFullSavingFailsAndThePreviousFileStaysAsItWas) {
    GameData::Data_ID(20000100);
    ASSERT_TRUE(GameData::SaveData_GameData());
    const auto before = ReadBytes(folder / "Data_GameData.txt");
    GameData::Data_ID(30000100);
    GameData::SetReliability(2, 99);
    {
        // Writes fail with ENOSPC only while this scope lives. The block ends before the files are
        // compared and read again.
        storage_testing::FaultScope full(engine::SaveIoStep::Write, ENOSPC);
        Debug::Capture log;
        EXPECT_FALSE(GameData::SaveData_GameData());
        EXPECT_FALSE(GameData::SaveData_OnChapterStart());
        EXPECT_FALSE(GameData::SaveData_ChatData(0, {{10000100, false}}));
        EXPECT_FALSE(GameData::SetAchievement(10000, true));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No space left on device"));
    }
    // Compared byte for byte, so a partly written file would fail too. The chapter snapshot had
    // never been saved, and the failed attempt must not leave a new file behind.
    EXPECT_EQ(ReadBytes(folder / "Data_GameData.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "Data_OnChapterStart.txt"));
    Restart();
    EXPECT_EQ(GameData::LoadData_ID(), 20000100);
    EXPECT_FALSE(GameData::GetAchievement(10000));
}

// A height that is not a measured one (not finite, negative, beyond any cell) would
// leave the chat view blank for good; it reads as unmeasured, so the view measures it.
TEST_F(GameDataTest, AStoredHeightThatIsNoHeightReadsAsUnmeasured) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The three-part form is line ID, height and name flag. The value 3e38 is finite, so testing
    // for infinity and NaN alone would let it through.
    const std::vector<GameChatData::Data> stored = {{1, std::numeric_limits<float>::quiet_NaN(), false},
                                                    {2, inf, false},  {3, -inf, true}, {4, -3, false},
                                                    {5, 3e38f, false}, {6, 120.5f, false}};
    ASSERT_TRUE(GameData::SaveData_ChatData(0, stored));
    Restart();
    Debug::Capture log;
    const auto lines = GameData::LoadData_ChatData(0);
    ASSERT_EQ(lines.size(), stored.size());
    // Stops before the last line, whose height 120.5 is valid and kept. For the other five only
    // the height is replaced by 0; the name flag beside it survives.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].HEIGHT, 0.0f) << lines[i].ID;
        EXPECT_EQ(lines[i].ISNAMENODE, stored[i].ISNAMENODE);
    }
    EXPECT_EQ(lines.back().HEIGHT, 120.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "it is measured again"), 5);
}

// A name line and the message after it may share an ID, as 10000100 does here, so an ID alone does
// not identify a line. Deleting conversation 0 leaves that of route 1010 untouched, since each has
// its own tag.
TEST_F(GameDataTest, ConversationsAreSavedPerRouteAndLegacyOnesAreFound) {
    const std::vector<GameChatData::Data> lines = {{10000100, true}, {10000100, 96.5f, false}, {10000101, false}};
    ASSERT_TRUE(GameData::SaveData_ChatData(0, lines));
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, {lines[1]}));
    Restart();
    EXPECT_EQ(GameData::LoadData_ChatData(0), lines);
    EXPECT_TRUE(GameData::CheckChatDataFileExistsFromSave(1010));
    ASSERT_TRUE(GameData::DeleteData_ChatData(0));
    EXPECT_TRUE(GameData::LoadData_ChatData(0).empty());
    EXPECT_TRUE(GameData::DeleteData_ChatData(0)) << "an absent tag deletes fine";
    EXPECT_EQ(GameData::LoadData_ChatData(1010).size(), 1u);

    // The older format is a JSON file for each route, found by the FromRes check but not by the
    // FromSave one; CheckChatDataFileExists accepts either. The second entry has no Height, which
    // then reads as 0.
    WriteText(LegacyFolder() / "ChatHistory_1020.json",
              R"({"datas":[{"Index":20000100,"Type":8,"Position":3,"Height":40.0},{"Index":20000101,"Type":5}]})");
    EXPECT_FALSE(GameData::CheckChatDataFileExistsFromSave(1020));
    EXPECT_TRUE(GameData::CheckChatDataFileExistsFromRes(1020));
    EXPECT_TRUE(GameData::CheckChatDataFileExists(1020));
    EXPECT_FALSE(GameData::CheckChatDataFileExists(1030));
    auto old = GameData::LoadData_OldChatData(1020);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0].Type, 8);
    EXPECT_EQ(old[0].Height, 40.0f);
    EXPECT_EQ(old[1].Height, 0.0f) << "a missing key reads as the default";
    EXPECT_TRUE(GameData::LoadData_OldChatData(1030).empty());

    // The JSON breaks off in the middle of its list: the result is empty and an error is logged,
    // with no part of the file used.
    WriteText(LegacyFolder() / "ChatHistory_1040.json", "{\"datas\": [");
    Debug::Capture log;
    EXPECT_TRUE(GameData::LoadData_OldChatData(1040).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a JSON object"));
}

// Reading music before any was saved gives an empty name with a warning rather than a default
// track. Both setters below write at once, so the restart needs no save call.
TEST_F(GameDataTest, MusicThatWasNeverSavedReadsEmpty) {
    Debug::Capture log;
    EXPECT_EQ(GameData::Data_Music(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no music saved"));
    ASSERT_TRUE(GameData::Data_Music("bgm_05.rest"));
    ASSERT_TRUE(GameData::Data_GameComplete(true));
    Restart();
    EXPECT_EQ(GameData::Data_Music(), "bgm_05.rest");
    EXPECT_TRUE(GameData::Data_GameComplete());
}

TEST_F(GameDataTest, TextAssetsLoadByResourcePath) {
    // The resource folder is global, so the old one is remembered here and put back at the end for
    // the tests that follow.
    const std::string previous = engine::Resources::Folder();
    engine::Resources::SetFolder((folder / "assets").string());
    std::filesystem::create_directories(folder / "assets" / "Data");
    WriteText(folder / "assets" / "Data" / "TimelineUIInfo.json", "{\"cellData\": []}");
    // This file really exists one level above the resource folder, so "../outside" has a neighbour
    // to reach for and must still be turned down.
    WriteText(folder / "outside.txt", "secret");

    // The stale text shows that a failed load empties the string instead of leaving the old
    // content in it.
    std::string content = "stale";
    EXPECT_TRUE(GameData::LoadDataFromResources("Data/TimelineUIInfo", content));
    EXPECT_EQ(content, "{\"cellData\": []}");
    for (const char* path : {"Data/Missing", "../outside", "/etc/hostname"}) {
        content = "stale";
        EXPECT_FALSE(GameData::LoadDataFromResources(path, content)) << path;
        EXPECT_EQ(content, "") << path;
    }
    engine::Resources::SetFolder(previous);
}

// Each save call below fills one kind of file, from progress to music. A kind left out would have
// no file, and the LoadRaw check further down would stop the test.
TEST_F(GameDataTest, TheSevenFilesCarryTheWholeProgressToAnotherFolder) {
    GameData::Data_ID(30000105);
    GameData::SetReliability(5, 61);
    GameData::SetEventLog(12);
    ASSERT_TRUE(GameData::SaveData_GameData());
    ASSERT_TRUE(GameData::SaveData_OnChapterStart());
    ASSERT_TRUE(GameData::SaveData_ChatData(0, {{30000105, 20.0f, false}}));
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, {{20000100, true}}));
    ASSERT_TRUE(GameData::SetAchievement(10010, true));
    ASSERT_TRUE(GameData::SetHistory(50000, true));
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    ASSERT_TRUE(GameData::Data_Music("bgm_03"));
    const auto characters = GameData::Data_Character;

    std::vector<std::vector<std::uint8_t>> payload;
    // The bytes are collected in the order of CloudFiles, and the second loop relies on that order
    // to match payload i with file i.
    for (auto file : SaveLayout::CloudFiles) {
        auto raw = GameData::Store().LoadRaw(file);
        ASSERT_TRUE(raw) << file;
        payload.push_back(raw.Value());
    }
    storage_testing::TempFolder elsewhere;
    // From here on the store works in an empty folder, so what is found there came through the
    // copied bytes.
    GameData::SetPersistentDataPath(elsewhere.String());
    for (std::size_t i = 0; i < payload.size(); ++i) {
        ASSERT_TRUE(GameData::Store().SaveRaw(SaveLayout::CloudFiles[i], payload[i]));
    }
    GameData::InitializeData();
    ASSERT_TRUE(GameData::LoadData_GameData());
    EXPECT_EQ(GameData::Data_ID(), 30000105);
    EXPECT_EQ(GameData::Data_Character, characters);
    EXPECT_EQ(GameData::Data_EventLog, std::vector<std::int32_t>{12});
    EXPECT_EQ(GameData::LoadData_ChatData(1010).size(), 1u);
    EXPECT_TRUE(GameData::GetAchievement(10010));
    EXPECT_TRUE(GameData::GetHistory(50000));
    EXPECT_TRUE(GameData::GetRoute(1010));
    EXPECT_EQ(GameData::Data_Music(), "bgm_03");
}

}  // namespace
}  // namespace quorvel
