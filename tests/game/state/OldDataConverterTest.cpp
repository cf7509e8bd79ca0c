/*
 * Drives the converter that turns legacy JSON files into entries of the save library, and checks
 * the outcome through GameData, UserData and the store. A test writes JSON text into the legacy
 * folder, runs one conversion or the whole set, then looks at the saved values, the captured log
 * and whether the legacy file is gone. The file is removed once its values are saved, so text that
 * does not parse, an empty Route table or a failed write leaves it in place. A repeated conversion
 * fills gaps in the save but does not replace newer progress.
 */
#include "game/state/OldDataConverter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "engine/core/Debug.h"
#include "game/state/SaveLayout.h"
#include "tests/game/state/GameStateFixture.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::LogLevel;
using storage_testing::WriteText;

// A "data" document of Locked flags, one per position.
std::string Positions(const std::vector<bool>& locked) {
    // Positions({true, false}) gives
    // {"data":[{"Locked":true,"State":0},{"Locked":false,"State":0}]}. An entry carries no id, so
    // its place in the list alone decides which id it reaches.
    std::string text = "{\"data\":[";
    for (std::size_t i = 0; i < locked.size(); ++i) {
        text += std::string(i ? "," : "") + "{\"Locked\":" + (locked[i] ? "true" : "false") + ",\"State\":0}";
    }
    return text + "]}";
}

// Builds a character file from (locked, reliability) pairs. Information holds 100 plus the
// position, so a saved character shows where it came from: position 1 carries 101 and must end up
// under character id 2.
std::string CharacterFile(const std::vector<std::pair<bool, int>>& lockedAndReliability) {
    std::string text = "{\"data\":[";
    for (std::size_t i = 0; i < lockedAndReliability.size(); ++i) {
        auto [locked, reliability] = lockedAndReliability[i];
        text += std::string(i ? "," : "") + "{\"Locked\":" + (locked ? "true" : "false") +
                ",\"State\":1,\"Reliability\":" + std::to_string(reliability) + ",\"Information\":[" +
                std::to_string(100 + i) + "]}";
    }
    return text + "]}";
}

// Adds a filled Route table and helpers for the legacy folder to the base fixture. GoogleTest
// builds a new fixture object for each test, so no converter is shared between tests.
class OldDataConverterTest : public testing::GameStateTest {
protected:
    OldDataConverter converter;

    void SetUp() override {
        GameStateTest::SetUp();
        // The keys run from 1000 to 1350 in steps of 10, so a route key cannot be mistaken for a
        // slot position in a failed check. The base TearDown clears the tables again.
        for (std::int32_t k = 0; k < 36; ++k) {
            Route route;
            route.Num = 1000 + 10 * k;
            Table::Route.TryAdd(route.Num, std::move(route));
        }
    }

    // Goes through LegacyFolder(), which creates the folder first; writing the same name again
    // replaces the text, which the loops over several bad inputs rely on.
    void Legacy(const std::string& name, const std::string& text) { WriteText(LegacyFolder() / name, text); }
    // Builds the path from DataPath() instead of LegacyFolder(), so that a mere look does not
    // create the folder.
    bool LegacyExists(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::path(GameData::DataPath()) / name);
    }

    void ConvertAll() { converter.ConvertAll(); }

    // Reads the saved map straight from the store, keyed by character id from 1. The file argument
    // picks the chapter snapshot or the current state.
    std::map<std::int32_t, Character> Characters(std::string_view file) {
        return GameData::Store().Load<std::map<std::int32_t, Character>>(SaveLayout::Tagged(file, "Character")).Value();
    }
};

TEST_F(OldDataConverterTest, WithoutLegacyFilesNothingChanges) {
    Debug::Capture log;
    ConvertAll();
    EXPECT_TRUE(folder.FilesContaining(".txt").empty());
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(OldDataConverterTest, TheGameStateBecomesNodeRouteEventsMusicAndFlags) {
    Legacy("GameState.json", R"({"ID":20000100,"RouteID":3,"CriticalEventIDs":[5,9],"isPlaying":true,)"
                             R"("PlayedMusic":"bgm_05.rest","GameCompleted":true})");
    // The review flag is not part of the JSON: it starts as an integer in the preferences and has
    // to read as true after the conversion and the restart below.
    UserData::Preferences().SetInt("Review", 1);
    Debug::Capture log;
    converter.ConvertOldGameState();
    EXPECT_TRUE(log.Contains(LogLevel::Log, "OldDataConverter : Convert Game State"));
    EXPECT_FALSE(LegacyExists("GameState.json"));

    // Without dropping the cached copies, the checks below could pass on values that never reached
    // the disk.
    Restart();
    EXPECT_EQ(GameData::LoadData_ID(), 20000100);
    EXPECT_EQ(GameData::Data_RouteID(), 3);
    EXPECT_EQ(GameData::Data_Music(), "bgm_05.rest");
    EXPECT_TRUE(GameData::Data_GameComplete());
    EXPECT_TRUE(UserData::Review());
    // Data_EventLog is an in-memory list that this load fills from the save, so the load has to
    // succeed before the list is compared.
    ASSERT_TRUE(GameData::LoadData_GameData());
    EXPECT_EQ(GameData::Data_EventLog, (std::vector<std::int32_t>{5, 9}));
}

TEST_F(OldDataConverterTest, ChatLinesDropTypeOneAndTypeEightBecomesANameLine) {
    Legacy("ChatHistory_Temp.json", R"({"datas":[{"Index":10000100,"Type":1,"Position":0,"Height":10},)"
                                    R"({"Index":10000101,"Type":8,"Position":1,"Height":22.5},)"
                                    R"({"Index":10000101,"Type":3,"Position":2,"Height":80.25}]})");
    converter.ConvertOldChatData();
    EXPECT_FALSE(LegacyExists("ChatHistory_Temp.json"));
    // Three lines go in and two come out. Both survivors have index 10000101, so lines are not
    // merged by index; only the one of type 8 gets the true flag.
    const std::vector<GameChatData::Data> expected = {{10000101, 22.5f, true}, {10000101, 80.25f, false}};
    EXPECT_EQ(GameData::LoadData_ChatData(0), expected);
}

TEST_F(OldDataConverterTest, MasterCharactersSeedTheSnapshotAndTempOnesTheCurrentState) {
    // Eight entries against seven characters in the table, while the Temp file below has only
    // three: one conversion meets both a file that is too long and one that is too short.
    Legacy("CharacterData_Master.json", CharacterFile({{false, 10}, {true, 20}, {false, 30}, {false, 40},
                                                       {false, 50}, {false, 60}, {false, 70}, {false, 80}}));
    Legacy("CharacterData_Temp.json", CharacterFile({{false, 11}, {false, 21}, {true, 31}}));
    Debug::Capture log;
    converter.ConvertOldCharacterData();
    EXPECT_FALSE(LegacyExists("CharacterData_Master.json"));
    EXPECT_FALSE(LegacyExists("CharacterData_Temp.json"));

    auto snapshot = Characters(SaveLayout::OnChapterStart);
    ASSERT_EQ(snapshot.size(), 7u) << "an eighth entry is ignored";
    // Position 1 was {true, 20}: the id is the position plus one, and the legacy Locked flag is
    // stored inverted, so a locked character has false as its third value.
    EXPECT_EQ(snapshot[2], Character({101}, 20, false, false));
    EXPECT_EQ(snapshot[7], Character({106}, 70, true, false));

    auto current = Characters(SaveLayout::GameData);
    ASSERT_EQ(current.size(), 7u);
    EXPECT_EQ(current[1], Character({100}, 11, true, false));
    EXPECT_EQ(current[3], Character({102}, 31, false, false));
    // Character 4 has reliability 40 in the Master file. An empty character here shows that the
    // current state does not borrow from the snapshot.
    EXPECT_EQ(current[4], Character{}) << "a position the short file lacks starts fresh";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has 3 characters, not 7"));
}

TEST_F(OldDataConverterTest, RoutePositionsMapToRouteKeysSkippingNonRouteSlots) {
    // Everything starts locked, so each unlock found later can be traced to one of the three
    // positions opened below.
    std::vector<bool> locked(51, true);
    locked[1] = false;  // a slot that is not a route
    locked[2] = false;  // the second route slot
    locked[50] = false;  // not a route either
    Legacy("Route.json", Positions(locked));
    converter.ConvertOldRouteData();
    EXPECT_FALSE(LegacyExists("Route.json"));
    // Position 0 is the first route slot and position 1 is none, so position 2 maps to the second
    // key, 1010. Counting position 1 as a route would unlock 1020 instead.
    EXPECT_TRUE(GameData::GetRoute(1010));
    for (const Route& route : Table::Route) {
        if (route.Num != 1010) {
            EXPECT_FALSE(GameData::GetRoute(route.Num)) << route.Num;
        }
    }
    // Only the route that was unlocked is reported; the locked positions and the two open slots
    // that are not routes send no event.
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].Value, 1010);
}

TEST_F(OldDataConverterTest, AnEmptyRouteTableKeepsTheRouteFileForLater) {
    // Removes the rows SetUp added. Positions can only be turned into route keys through this
    // table, so deleting the file now would lose the player's unlocks.
    Table::Route.Clear();
    Legacy("Route.json", Positions(std::vector<bool>(51, false)));
    Debug::Capture log;
    converter.ConvertOldRouteData();
    EXPECT_TRUE(LegacyExists("Route.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the Route table is empty"));
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(OldDataConverterTest, ShortOrLongFilesAndSmallTablesNeverReachOutOfBounds) {
    Table::Route.Clear();
    for (std::int32_t num : {1000, 1010}) {
        Route route;
        route.Num = num;
        Table::Route.TryAdd(num, std::move(route));
    }
    // Positions 0 and 2 reach the two routes in the table; an open slot past them has no key to
    // map to, and is skipped with a warning.
    Legacy("Route.json", Positions({false, false, false, false}));
    Legacy("History.json", Positions(std::vector<bool>(30, false)));
    Legacy("Achievement.json", Positions({true, false}));
    Debug::Capture log;
    converter.ConvertOldRouteData();
    converter.ConvertOldHistoryData();
    converter.ConvertOldAchievementData();

    EXPECT_TRUE(GameData::GetRoute(1000));
    EXPECT_TRUE(GameData::GetRoute(1010));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has 4 positions, not 51"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only 2 routes; it is skipped"));
    for (std::uint16_t id : OldDataConverter::HistoryIds) EXPECT_TRUE(GameData::GetHistory(id)) << id;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "those after the first 23 are ignored"));
    // Two entries cover the first two ids: position 0 is locked and saved as false, position 1
    // unlocks 10010. Id 10011 has no entry, so nothing is written for it, which keeps "locked"
    // apart from "unknown".
    EXPECT_FALSE(GameData::GetAchievement(10000));
    EXPECT_TRUE(GameData::Store().Exists("Data_Achievement.txt?tag=10000")) << "locked entries are written as false";
    EXPECT_TRUE(GameData::GetAchievement(10010));
    EXPECT_FALSE(GameData::Store().Exists("Data_Achievement.txt?tag=10011"));
    // Achievements carried over from a legacy file do not fire the AchievementUnlocked hook, even
    // though 10010 was just unlocked.
    EXPECT_EQ(achievementsAnnounced, 0);
    for (const char* file : {"Route.json", "History.json", "Achievement.json"}) EXPECT_FALSE(LegacyExists(file)) << file;
}

TEST_F(OldDataConverterTest, AFileThatIsNotJsonIsLoggedAndLeftInPlace) {
    const char* files[] = {"GameState.json",  "ChatHistory_Temp.json", "CharacterData_Master.json",
                           "CharacterData_Temp.json", "Route.json", "History.json", "Achievement.json"};
    // An empty file, a truncated object, valid JSON whose top level is an array, and bytes that
    // are not UTF-8. The array shows that parsing alone is not enough.
    const char* texts[] = {"", "{\"ID\": 3", "[1, 2, 3]", "\xff\xfe garbage"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (const char* file : files) Legacy(file, text);
        Debug::Capture log;
        ConvertAll();
        for (const char* file : files) {
            EXPECT_TRUE(LegacyExists(file)) << file;
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(file) + " is not a JSON object")) << file;
        }
        EXPECT_TRUE(folder.FilesContaining(".txt").empty());
    }
}

TEST_F(OldDataConverterTest, MissingOrMistypedKeysReadAsDefaults) {
    // 4294967296 is 2 to the power 32, which cut down to 32 bits would also be 0. The warning
    // checked below is therefore what proves that the range was tested.
    Legacy("GameState.json", R"({"ID":"20000100","RouteID":4294967296,"CriticalEventIDs":[5,"x",7.5,9]})");
    Debug::Capture log;
    converter.ConvertOldGameState();
    EXPECT_FALSE(LegacyExists("GameState.json"));
    EXPECT_EQ(GameData::LoadData_ID(), 10000100) << "ID read as 0";
    EXPECT_EQ(GameData::Data_RouteID(), 0);
    EXPECT_FALSE(GameData::Data_GameComplete());
    EXPECT_EQ(GameData::Data_Music(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ID\" is not a 32-bit integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"RouteID\" is not a 32-bit integer"));
    ASSERT_TRUE(GameData::LoadData_GameData());
    // The string and the fraction 7.5 are dropped one by one; the valid ids around them keep their
    // order.
    EXPECT_EQ(GameData::Data_EventLog, (std::vector<std::int32_t>{5, 9}));
}

TEST_F(OldDataConverterTest, AFileWhoseValuesCannotBeSavedIsKeptForTheNextStart) {
    Legacy("ChatHistory_Temp.json", R"({"datas":[{"Index":10000101,"Type":3,"Height":12}]})");
    {
        // Each write fails with "no space left" until this scope closes, so the second conversion
        // below runs against a working disk.
        storage_testing::FaultScope full(engine::SaveIoStep::Write, ENOSPC);
        Debug::Capture log;
        converter.ConvertOldChatData();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is kept for the next start"));
    }
    EXPECT_TRUE(LegacyExists("ChatHistory_Temp.json"));
    converter.ConvertOldChatData();
    EXPECT_FALSE(LegacyExists("ChatHistory_Temp.json"));
    EXPECT_EQ(GameData::LoadData_ChatData(0).size(), 1u);
}

// Elements that are not records keep their position but unlock nothing; a chat line
// that is not one is dropped, and a height no float can hold reads as unmeasured.
TEST_F(OldDataConverterTest, JunkElementsAreNotRecords) {
    std::string junk;
    // Five junk values repeated eight times make the 40 elements the warning counts. An empty
    // object is among them, so being an object does not make an element a record.
    for (int i = 0; i < 8; ++i) junk += R"(1,"x",null,{},[],)";
    // The one real record sits at position 40, and no id in AchievementIds may unlock because of
    // it: junk must not be squeezed out so that later records move forward.
    Legacy("Achievement.json", "{\"data\":[" + junk + R"({"Locked":false}]})");
    Legacy("History.json", R"({"data":[7,{"Locked":false}]})");
    // The largest float is about 3.4e38, so 1e39 and -5e40 do not fit and become 0. The object
    // without an Index is dropped, whereas the one without a Type is kept.
    Legacy("ChatHistory_Temp.json",
           R"({"datas":[3,{"Type":2},{"Index":10000101,"Type":3,"Height":1e39},"x",{"Index":10000102,"Height":-5e40},{"Index":10000103,"Height":12.5}]})");
    Debug::Capture log;
    converter.ConvertOldAchievementData();
    converter.ConvertOldHistoryData();
    converter.ConvertOldChatData();

    for (std::uint16_t id : OldDataConverter::AchievementIds) EXPECT_FALSE(GameData::GetAchievement(id)) << id;
    EXPECT_FALSE(GameData::Store().Exists("Data_Achievement.txt?tag=10000")) << "a junk position writes nothing";
    EXPECT_FALSE(GameData::GetHistory(50000));
    EXPECT_TRUE(GameData::GetHistory(50100)) << "the record after a junk element keeps its position";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "40 elements of \"data\" are not records"));

    const auto lines = GameData::LoadData_ChatData(0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (GameChatData::Data{10000101, 0.0f, false}));
    EXPECT_EQ(lines[1], (GameChatData::Data{10000102, 0.0f, false}));
    EXPECT_EQ(lines[2], (GameChatData::Data{10000103, 12.5f, false}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Height\" is not a finite number within the range of a float"));
}

// A conversion whose commit failed is tried again at the next start; by then the
// player may have played on, and a legacy value must never replace a newer one.
TEST_F(OldDataConverterTest, AConversionTriedAgainNeverRollsNewerProgressBack) {
    const std::string state = R"({"ID":20000100,"RouteID":3,"CriticalEventIDs":[5],"PlayedMusic":"bgm_05","GameCompleted":true})";
    // A fault at each write of the conversion: all of its values are saved or none,
    // and the legacy file goes only once they are.
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        // A new folder for each round, so values saved in an earlier round cannot make this one
        // look converted.
        testing_support::TempFolder run;
        GameData::SetPersistentDataPath(run.String());
        Legacy("GameState.json", state);
        Debug::Capture log;
        int steps = 0;
        {
            storage_testing::StepFaults fault(at, storage_testing::StepFaults::Mode::FailedWrite);
            converter.ConvertOldGameState();
            steps = fault.Steps();
        }
        // Makes the existence checks ask the disk and not copies left in memory by the interrupted
        // conversion.
        GameData::Store().DropCache();
        const bool written = GameData::Store().Exists("Data_GameData.txt?tag=ID");
        // The ID entry stands for the whole commit: the other three must be present exactly when
        // it is.
        for (const char* id : {"Data_GameData.txt?tag=EventLog", "Data.txt?tag=Music", "UserData.txt?tag=Review"}) {
            EXPECT_EQ(GameData::Store().Exists(id), written) << id;
        }
        // Checked in one direction only, because a fault may also leave the legacy file behind
        // after its values were saved.
        if (!LegacyExists("GameState.json")) {
            EXPECT_TRUE(written);
        }
        if (at >= steps) break;
    }
    // The last round's folder is gone once the loop ends, so the paths must return to the
    // fixture's folder before more files are written.
    GameData::SetPersistentDataPath(folder.String());

    Legacy("GameState.json", state);
    Legacy("Achievement.json", Positions({false, true}));
    // The player plays on: a newer node and music, and an achievement of their own.
    ASSERT_TRUE(GameData::Data_ID_Save(30000100));
    ASSERT_TRUE(GameData::Data_Music("bgm_06"));
    // Both values are the opposite of the legacy ones: the file unlocks 10000 and locks 10010. A
    // conversion that overwrote either would flip a check below.
    ASSERT_TRUE(GameData::SetAchievement(10000, false));
    ASSERT_TRUE(GameData::SetAchievement(10010, true));
    converter.ConvertOldGameState();
    converter.ConvertOldAchievementData();
    EXPECT_FALSE(LegacyExists("GameState.json"));
    EXPECT_EQ(GameData::LoadData_ID(), 30000100);
    EXPECT_EQ(GameData::Data_Music(), "bgm_06");
    EXPECT_EQ(GameData::Data_RouteID(), 3) << "what the save lacked is filled in";
    EXPECT_TRUE(GameData::Data_GameComplete());
    EXPECT_FALSE(GameData::GetAchievement(10000)) << "the legacy unlock does not replace the player's value";
    EXPECT_TRUE(GameData::GetAchievement(10010)) << "the legacy lock does not undo the player's unlock";

    // A file converted before whose deletion failed is only deleted the next time.
    Legacy("GameState.json", R"({"ID":40000100})");
    Debug::Capture log;
    converter.ConvertOldGameState();
    EXPECT_FALSE(LegacyExists("GameState.json"));
    EXPECT_EQ(GameData::LoadData_ID(), 30000100);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "was converted before"));
}

}  // namespace
}  // namespace quorvel
