// Building content folders: what the tables hold when read back by the game's loader,
// how bad sources are reported, the text fallbacks and how the output folder is written.

#include "tools/tables/Build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "game/tables/RecordTypes.h"
#include "tests/tools/ContentFixture.h"
#include "tests/tools/TempFolder.h"
#include "tools/tables/Commands.h"
#include "tools/tables/Dump.h"
#include "tools/tables/ExitCode.h"

namespace quorvel::tabletools {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ContentFiles;
using testing::TempFolder;
using testing::ValidContent;
using testing::WriteContent;

// What one run of the tool left behind: its exit code and the text of its two streams, kept apart
// so that tests can require one of them to be empty.
struct Outcome {
    int Code = 0;
    std::string Out;
    std::string Err;
};

// Calls the build directly instead of through the command line, without asking for strict texts.
// That is why the valid fixture, which lacks many translations, builds successfully here.
Outcome Build(const fs::path& source, const fs::path& output) {
    std::ostringstream out, err;
    int code = RunBuild(source.string(), output.string(), out, err);
    return {code, out.str(), err.str()};
}

// Reads a table back through the tool's own dump, which prints one JSON object per row. Tests
// compare these lines instead of raw bytes.
Outcome Dump(const fs::path& file) {
    std::ostringstream out, err;
    int code = RunDump(file.string(), "", out, err);
    return {code, out.str(), err.str()};
}

// Maps file names to contents, so comparing two snapshots notices added, removed and altered files
// but not changed time stamps. The folder must exist, because the iterator throws otherwise.
std::map<fs::path, std::vector<std::uint8_t>> Snapshot(const fs::path& folder) {
    std::map<fs::path, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = testing::ReadBytes(entry.path());
    return files;
}

class BuildTest : public ::testing::Test {
protected:
    // Must stay the first member: the two paths below are initialised from it, and members are
    // initialised in the order they are declared.
    TempFolder temp;
    fs::path source = temp.Path() / "content";
    // Two levels that do not exist yet, so a successful build has to create the parent as well,
    // and a failed one can be recognised by the folder still being absent.
    fs::path output = temp.Path() / "build" / "data";
};

// Every content table, read back through the game's loader, holds exactly its rows.
const std::map<std::string, std::string> kExpectedDumps = {
    {"ChatData",
     R"({"Num":100,"NodePosition":"Left","NodeType":"Monologue","Thumbnail":"mirel","Name":900,)"
     R"("Sel01_NextIndex_Suc":101,"Sel01_NextIndex_Fail":101,"Sel02_NextIndex_Suc":0,"Sel02_NextIndex_Fail":0,)"
     R"("Delay":1.5,"Parameter01":0,"Command01":0,"Value01":"","Parameter02":0,"Command02":0,"Value02":"",)"
     R"("Parameter03":0,"Command03":0,"Value03":"","Parameter04":0,"Command04":0,"Value04":""})"
     "\n"
     R"({"Num":101,"NodePosition":"Right","NodeType":"Selection","Thumbnail":"","Name":0,)"
     R"("Sel01_NextIndex_Suc":102,"Sel01_NextIndex_Fail":102,"Sel02_NextIndex_Suc":103,"Sel02_NextIndex_Fail":103,)"
     R"("Delay":0.1,"Parameter01":1,"Command01":2,"Value01":"10","Parameter02":2,"Command02":7,"Value02":"-2",)"
     R"("Parameter03":0,"Command03":0,"Value03":"","Parameter04":0,"Command04":0,"Value04":""})"
     "\n"
     R"({"Num":102,"NodePosition":"Left","NodeType":"Blank","Thumbnail":"","Name":0,)"
     R"("Sel01_NextIndex_Suc":103,"Sel01_NextIndex_Fail":103,"Sel02_NextIndex_Suc":0,"Sel02_NextIndex_Fail":0,)"
     R"("Delay":0.0,"Parameter01":0,"Command01":0,"Value01":"","Parameter02":0,"Command02":0,"Value02":"",)"
     R"("Parameter03":0,"Command03":0,"Value03":"","Parameter04":0,"Command04":0,"Value04":""})"
     "\n"
     R"({"Num":103,"NodePosition":"Left","NodeType":"Artifact","Thumbnail":"","Name":0,)"
     R"("Sel01_NextIndex_Suc":0,"Sel01_NextIndex_Fail":0,"Sel02_NextIndex_Suc":0,"Sel02_NextIndex_Fail":0,)"
     R"("Delay":2.0,"Parameter01":8,"Command01":12,"Value01":"400","Parameter02":12,"Command02":12,"Value02":"500",)"
     R"("Parameter03":14,"Command03":12,"Value03":"600","Parameter04":5,"Command04":7,)"
     R"("Value04":"line \"one\"\nline two"})"
     "\n"},
    {"Achievements", R"({"Num":200,"Image_Code":1,"Code_Android":"CgkIach_01","RelatedDataID":201})" "\n"},
    {"Characters",
     R"({"Num":1,"Name":901,"Thumbnail":1,"Background":2})" "\n"
     R"({"Num":2,"Name":902,"Thumbnail":2,"Background":1})" "\n"},
    {"Checkpoint", R"({"Num":700,"ID":100,"Stat_Ostrin":1,"Stat_Tobin":2,"Stat_Mirel":3,"Stat_Veyla":-4})" "\n"},
    {"Credit",
     R"({"Num":0,"Type_Node":0,"Content":"Writer"})" "\n"
     R"({"Num":1,"Type_Node":1,"Content":"Mirel \"M\" Doe, Jr."})" "\n"},
    {"Death", R"({"Num":400,"Subtitle":401,"ResetIndex":100})" "\n"},
    {"Dream", R"({"Num":500,"Image":1,"Subtitle":501,"ResetIndex":101})" "\n"},
    {"End", R"({"Num":600,"Image":"end_a","Subtitle":601,"BGM":"bgm_end"})" "\n"},
    {"History", R"({"Num":300,"Image_Code":2,"RelatedDataID":301})" "\n"},
    {"Informations",
     R"({"Num":1,"Content":910,"Type":0,"Image":2})" "\n"
     R"({"Num":2,"Content":911,"Type":1,"Image":0})" "\n"},
    {"LobbyDialog", R"({"Num":1,"Title":920,"Subtitle":921})" "\n"},
    {"Notification",
     R"({"Num":1,"Image":0,"Content":[930,931]})" "\n"
     R"({"Num":2,"Image":0,"Content":[932]})" "\n"},
    {"PR", R"({"Num":1,"Type":"float","Key":"TableVersion","Value":"0.557","Comment":""})" "\n"},
    {"Prologue", R"({"Num":1,"Image":1,"BGM":"bgm_day1","StartID":100})" "\n"},
    {"Route",
     R"({"Num":800,"Arr_Checkpoint":[700]})" "\n"
     R"({"Num":801,"Arr_Checkpoint":[]})" "\n"},
    {"SourceList",
     R"({"Num":1,"Image":"Pictures/one"})" "\n"
     R"({"Num":2,"Image":"Pictures/two, wide"})" "\n"},
};

// Builds the valid fixture once, then dumps each record type's table and compares it with the
// expected rows. Content tables are looked up in the map above; the language tables are not in it,
// and of those the English one is examined further.
TEST_F(BuildTest, EveryTableReadsBackAsItsSource) {
    WriteContent(source, ValidContent());
    Outcome build = Build(source, output);
    ASSERT_EQ(build.Code, kExitOk) << build.Err;

    std::string english;
    // The lambda receives a tag object whose nested type is the record, so the table's file name
    // comes from the record type itself. A record type added to the list is dumped here too, and
    // fails if the build wrote no table for it.
    ForEachRecordType([&](auto type) {
        using T = typename decltype(type)::type;
        std::string name(T::TypeName);
        Outcome dump = Dump(output / (name + ".bytes"));
        EXPECT_EQ(dump.Code, kExitOk) << name << ": " << dump.Err;
        if (auto expected = kExpectedDumps.find(name); expected != kExpectedDumps.end()) {
            EXPECT_EQ(dump.Out, expected->second) << name;
        } else if (name == "Multilingual_Eng") {
            english = dump.Out;
        }
    });
    // The three rows must follow each other directly, which also shows that 102 has no row: that
    // node is a Blank one and the fixture gives it no text.
    EXPECT_THAT(english, HasSubstr(R"({"Num":100,"Content":"Hello, Saffa."})" "\n"
                                   R"({"Num":101,"Content":"Choose"})" "\n"
                                   R"({"Num":103,"Content":"The door \"opens\"."})" "\n"));
    // One line per text. Line breaks inside a text are escaped in the dump, as the last ChatData
    // row shows, so counting newlines counts rows.
    EXPECT_EQ(std::count(english.begin(), english.end(), '\n'), 26);
}

TEST_F(BuildTest, EveryTextTableHasEveryIdAndEmptyCellsTakeTheEnglishText) {
    WriteContent(source, ValidContent());
    Outcome build = Build(source, output);
    ASSERT_EQ(build.Code, kExitOk) << build.Err;
    // Japanese is written for three of the 26 texts, 100, 103 and 900, which leaves 23 fallbacks.
    // Korean has no column at all, so it falls back for all 26.
    EXPECT_THAT(build.Out, HasSubstr("Multilingual.csv: 26 texts; fallbacks to Eng: Jpn 23, Kor 26, CNS 26,"));
    EXPECT_THAT(build.Out, HasSubstr("Tha 26\n"));

    std::string english = Dump(output / "Multilingual_Eng.bytes").Out;
    std::string japanese = Dump(output / "Multilingual_Jpn.bytes").Out;
    // Text 101 has an empty Japanese cell between two filled ones, so the English word must appear
    // in the middle without disturbing its neighbours.
    EXPECT_THAT(japanese, HasSubstr(R"({"Num":100,"Content":"こんにちは"})" "\n"
                                    R"({"Num":101,"Content":"Choose"})" "\n"
                                    R"({"Num":103,"Content":"扉が開く"})" "\n"));
    EXPECT_THAT(japanese, HasSubstr(R"({"Num":900,"Content":"ミレル"})"));
    EXPECT_EQ(std::count(japanese.begin(), japanese.end(), '\n'), 26);
    // These ten languages have no column in the fixture. Their tables must still exist and dump
    // exactly like the English one, so a missing language never means a missing file.
    for (const char* language : {"Kor", "CNS", "CNT", "PRT", "Ger", "Fre", "Rus", "Esp", "Idn", "Tha"}) {
        EXPECT_EQ(Dump(output / (std::string("Multilingual_") + language + ".bytes")).Out, english) << language;
    }
}

// The fixture's texts written in all twelve languages, but for the cells a case empties
// ("101:Tha" leaves text 101 without Thai).
std::string TextsInEveryLanguage(const std::set<std::string>& empty = {}) {
    // The same twelve names in the same order as the header row below; the cells are written in
    // this order, so changing one list without the other would put texts under the wrong language.
    static const char* const kLanguages[] = {"Eng", "Jpn", "Kor", "CNS", "CNT", "PRT",
                                             "Ger", "Fre", "Rus", "Esp", "Idn", "Tha"};
    std::string text = "id,Eng,Jpn,Kor,CNS,CNT,PRT,Ger,Fre,Rus,Esp,Idn,Tha\n";
    for (const char* id : {"100", "101", "103", "200", "201", "300", "301", "400", "401", "500", "501", "600", "601",
                           "700", "800", "801", "900", "901", "902", "910", "911", "920", "921", "930", "931", "932"}) {
        text += id;
        for (const char* language : kLanguages) {
            text += ",";
            // The comma is written before this test, so an emptied cell keeps its place and the
            // row keeps its 13 cells. A filled one holds the language and id, such as "Tha 101",
            // which makes the cells distinct.
            if (!empty.contains(std::string(id) + ":" + language)) text += std::string(language) + " " + id;
        }
        text += "\n";
    }
    return text;
}

// How the build treats a text missing in a language: an error for the bundled content
// (--strict-texts), a warning and the English text for modders' content.
struct MissingTextCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters GoogleTest accepts there.
    const char* Name;
    std::string Texts;
    bool Strict;
    int Code;
    // Each entry must occur somewhere in the error stream; an empty list means the stream itself
    // must be empty.
    std::vector<std::string> Expected;  // on standard error
};

// GoogleTest finds this function through the argument's namespace and uses it to show the
// parameter. Without it a failure would print the raw bytes of the struct.
void PrintTo(const MissingTextCase& c, std::ostream* out) { *out << c.Name; }

// Combines the folders of BuildTest with a parameter, so each case gets a new fixture and starts
// without any output from another case.
class MissingTextTest : public BuildTest, public ::testing::WithParamInterface<MissingTextCase> {};

TEST_P(MissingTextTest, IsAnErrorOnlyWhenStrict) {
    const MissingTextCase& c = GetParam();
    ContentFiles files = ValidContent();
    files["Multilingual.csv"] = c.Texts;
    WriteContent(source, files);
    // Goes through RunTool, unlike the Build helper, because strictness is chosen by a command
    // line option and its parsing is thereby tested as well.
    std::vector<std::string> args{"build", source.string(), output.string()};
    // Inserted right after the command name, giving: build, --strict-texts, source, output.
    if (c.Strict) args.insert(args.begin() + 1, "--strict-texts");
    std::ostringstream out, err;
    EXPECT_EQ(RunTool(args, out, err), c.Code) << err.str();
    for (const std::string& expected : c.Expected) EXPECT_THAT(err.str(), HasSubstr(expected));
    // Complete texts must produce no message at all, strict or not. A lenient build with gaps
    // succeeds, but its messages must start as warnings.
    if (c.Expected.empty()) {
        EXPECT_EQ(err.str(), "");
    } else if (c.Code == kExitOk) {
        EXPECT_THAT(err.str(), ::testing::StartsWith("warning: "));
    }
    // Thai is the last language column, and in some cases it has no column. Its table must exist
    // after a successful build, including one that used fallbacks, and must be absent after a
    // failed one.
    EXPECT_EQ(fs::exists(output / "Multilingual_Tha.bytes"), c.Code == kExitOk);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MissingTextTest,
    ::testing::Values(
        MissingTextCase{"CompleteStrict", TextsInEveryLanguage(), true, kExitOk, {}},
        MissingTextCase{"CompleteLenient", TextsInEveryLanguage(), false, kExitOk, {}},
        MissingTextCase{"EmptyCellStrict",
                        TextsInEveryLanguage({"101:Tha", "101:Ger", "932:Kor"}),
                        true,
                        kExitFailed,
                        {"Multilingual.csv:3: text 101 is not written in Ger, Tha; every language must be written",
                         "Multilingual.csv:27: text 932 is not written in Kor;", "2 errors; nothing written"}},
        MissingTextCase{"EmptyCellLenient",
                        TextsInEveryLanguage({"101:Tha", "101:Ger"}),
                        false,
                        kExitOk,
                        {"Multilingual.csv:3: text 101 falls back to English in Ger, Tha\n"}},
        MissingTextCase{"EmptyEnglishStrict",
                        TextsInEveryLanguage({"103:Eng"}),
                        true,
                        kExitFailed,
                        {"Multilingual.csv:4: text 103 is not written in Eng;"}},
        MissingTextCase{"MissingColumnsStrict",
                        ValidContent().at("Multilingual.csv"),
                        true,
                        kExitFailed,
                        {"Multilingual.csv:1: no column for Kor, CNS, CNT, PRT, Ger, Fre, Rus, Esp, Idn, Tha;",
                         "Multilingual.csv:3: text 101 is not written in Jpn;"}},
        MissingTextCase{"MissingColumnsLenient",
                        ValidContent().at("Multilingual.csv"),
                        false,
                        kExitOk,
                        {"Multilingual.csv:1: no column for Kor, CNS, CNT, PRT, Ger, Fre, Rus, Esp, Idn, Tha; every "
                         "text falls back to English there",
                         "Multilingual.csv:3: text 101 falls back to English in Jpn\n"}}),
    [](const ::testing::TestParamInfo<MissingTextCase>& param) { return std::string(param.param.Name); });

// One broken source: the file, the text to replace in it (or nothing to delete the
// file) and what the report must say.
struct BrokenCase {
    const char* Name;
    const char* File;
    // Without a value the whole file is left out. Otherwise this text must occur in the valid
    // fixture, and its first occurrence is the one replaced.
    std::optional<std::string> From;
    std::string To;
    // A part of the error stream, usually with file, line and column, so a case fails when the
    // right error is reported at the wrong place.
    std::string Expected;
};

// Shows the case by name in GoogleTest's output, as for the missing texts above.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.Name; }

// A new temporary folder for each broken source, so the check that no output folder exists cannot
// be upset by an earlier case.
class BrokenContentTest : public BuildTest, public ::testing::WithParamInterface<BrokenCase> {};

// Starts from valid content and breaks one thing, so the reported error can be traced to that
// change. Both the report and the absence of any output are checked.
TEST_P(BrokenContentTest, ReportsTheErrorAtItsPlaceAndWritesNothing) {
    const BrokenCase& c = GetParam();
    ContentFiles files = ValidContent();
    if (c.From) {
        std::string& text = files.at(c.File);
        std::size_t at = text.find(*c.From);
        // Stops the case when the fixture no longer holds the text. Otherwise replacing at npos
        // would throw, and the reason would be harder to see.
        ASSERT_NE(at, std::string::npos) << "the fixture has no " << *c.From;
        text.replace(at, c.From->size(), c.To);
    } else {
        files.erase(c.File);
    }
    WriteContent(source, files);
    Outcome build = Build(source, output);
    EXPECT_EQ(build.Code, kExitFailed);
    EXPECT_THAT(build.Err, HasSubstr(c.Expected));
    EXPECT_THAT(build.Err, HasSubstr("nothing written"));
    EXPECT_EQ(build.Out, "");
    // Not even an empty output folder may be created, so the sources have to be checked before
    // anything is written.
    EXPECT_FALSE(fs::exists(output));
}

// The message lists the names in this order, so a new or reordered node type changes the expected
// text.
const std::string kNodeTypes = "Monologue, Selection, SystemMessage, Blank, Image, NormalDialogue, Artifact, Action";

INSTANTIATE_TEST_SUITE_P(
    Sources, BrokenContentTest,
    ::testing::Values(
        // Cells that do not fit their field.
        BrokenCase{"BadEnumeratorName", "ChatData.csv", "100,Left,Monologue", "100,Left,Normal",
                   "ChatData.csv:2:3 (NodeType): \"Normal\" names no NodeType; expected one of " + kNodeTypes},
        BrokenCase{"BadInteger", "Characters.csv", "1,901,1,2", "1,9o1,1,2",
                   "Characters.csv:2:2 (Name): \"9o1\" is not an integer"},
        BrokenCase{"IntegerOutOfRange", "Checkpoint.csv", "700,100,1", "700,100,2147483648",
                   "Checkpoint.csv:2:3 (Stat_Ostrin): \"2147483648\" is out of range for a 32-bit integer"},
        BrokenCase{"EmptyIntegerCell", "Death.csv", "400,401,100", "400,,100",
                   "Death.csv:2:2 (Subtitle): empty cell; an integer is required"},
        BrokenCase{"BadFloat", "ChatData.csv", "0,0,1.5,None", "0,0,fast,None",
                   "ChatData.csv:2:10 (Delay): \"fast\" is not a decimal number"},
        BrokenCase{"NamedIntegerNamingNothing", "ChatData.csv", "Mirel,Bigger", "Mireille,Bigger",
                   "ChatData.csv:3:11 (Parameter01): \"Mireille\" is neither an integer nor a Parameter name"},
        BrokenCase{"BadListEntry", "Route.csv", "800,700", "800,700 x",
                   "Route.csv:2:2 (Arr_Checkpoint): entry 2 of the list: \"x\" is not an integer"},
        // Structure.
        BrokenCase{"WrongHeader", "Death.csv", "Num,Subtitle,ResetIndex", "Num,ResetIndex,Subtitle",
                   "Death.csv:1:2 (Subtitle): the header must be exactly \"Num,Subtitle,ResetIndex\""},
        BrokenCase{"MissingHeaderColumn", "History.csv", "Num,Image_Code,RelatedDataID\n300,2,301",
                   "Num,Image_Code\n300,2", "History.csv:1:3 (RelatedDataID): the header must be exactly"},
        BrokenCase{"RowWithTooManyCells", "Credit.csv", "0,0,Writer", "0,0,Writer,extra",
                   "Credit.csv:2: the row has 4 cells; the header has 3"},
        BrokenCase{"DuplicateKey", "SourceList.csv", "1,Pictures/one\n", "1,Pictures/one\n1,Pictures/again\n",
                   "SourceList.csv:3:1 (Num): duplicate key 1; first used on line 2"},
        BrokenCase{"UnterminatedQuote", "PR.csv", "0.557,", "0.557,\"oops",
                   "PR.csv:2:5: the quoted field is never closed"},
        BrokenCase{"MissingContentTable", "Route.csv", std::nullopt, "", "Route.csv: missing"},
        // Texts.
        BrokenCase{"MissingTexts", "Multilingual.csv", std::nullopt, "", "Multilingual.csv: missing"},
        BrokenCase{"UnknownLanguageColumn", "Multilingual.csv", "id,Eng,Jpn", "id,Eng,Jpn,Elvish",
                   "Multilingual.csv:1:4: \"Elvish\" names no language; expected one of Eng, Jpn, Kor"},
        BrokenCase{"NoEnglishColumn", "Multilingual.csv", "id,Eng,Jpn", "id,Kor,Jpn",
                   "Multilingual.csv:1: the Eng column is required"},
        BrokenCase{"DuplicateTextId", "Multilingual.csv", "101,Choose,", "100,Choose,",
                   "Multilingual.csv:3:1 (id): duplicate id 100; first used on line 2"},
        // References.
        BrokenCase{"DanglingSuccessor", "ChatData.csv", "102,102,103,103", "102,102,104,103",
                   "ChatData.csv:3:8 (Sel02_NextIndex_Suc): 104 is not a key of ChatData"},
        BrokenCase{"CheckpointAtNoNode", "Checkpoint.csv", "700,100", "700,150",
                   "Checkpoint.csv:2:2 (ID): 150 is not a key of ChatData"},
        BrokenCase{"RouteListingNoCheckpoint", "Route.csv", "800,700", "800,700 701",
                   "Route.csv:2:2 (Arr_Checkpoint): 701 is not a key of Checkpoint"},
        BrokenCase{"MissingPicture", "Prologue.csv", "1,1,bgm", "1,3,bgm",
                   "Prologue.csv:2:2 (Image): 3 is not a key of SourceList"},
        BrokenCase{"MissingInformationPicture", "Informations.csv", "2,911,1,0", "2,911,1,5",
                   "Informations.csv:3:4 (Image): 5 is not a key of SourceList"},
        BrokenCase{"MissingTextId", "Characters.csv", "1,901", "1,999",
                   "Characters.csv:2:2 (Name): text id 999 is not in"},
        BrokenCase{"MissingTextInList", "Notification.csv", "930 931", "930 939",
                   "Notification.csv:2:3 (Content): text id 939 is not in"},
        BrokenCase{"NodeWithoutItsText", "ChatData.csv", "102,Left,Blank", "102,Left,Monologue",
                   "ChatData.csv:4:1 (Num): text id 102 is not in"},
        BrokenCase{"TitleWithoutItsText", "End.csv", "600,end_a", "602,end_a",
                   "End.csv:2:1 (Num): text id 602 is not in"},
        BrokenCase{"ShowOfAMissingScreen", "ChatData.csv", "Death,Show,400", "Death,Show,499",
                   "ChatData.csv:5:13 (Value01): Show Death: 499 is not a key of Death"},
        BrokenCase{"ShowWithoutAKey", "ChatData.csv", "End,Show,600", "End,Show,soon",
                   "ChatData.csv:5:19 (Value03): Show End needs a End key: \"soon\" is not an integer"},
        BrokenCase{"CreditKeysWithAGap", "Credit.csv", "1,1,", "2,1,",
                   "Credit.csv:3:1 (Num): Credit keys must run 0 to 1, one per row; 2 is outside"},
        BrokenCase{"CharacterKeysFromZero", "Characters.csv", "2,902", "0,902",
                   "Characters.csv:3:1 (Num): Characters keys must run 1 to 2, one per row; 0 is outside"}),
    [](const auto& test) { return std::string(test.param.Name); });

// Errors must be collected across files instead of ending the build at the first one, and a bad
// cell in one table must not stop the reference checks of another.
TEST_F(BuildTest, ReportsEveryErrorOfEveryFile) {
    ContentFiles files = ValidContent();
    files["Death.csv"] = "Num,Subtitle,ResetIndex\n400,x,100\n401,401,y\n";
    files["Route.csv"] = "Num,Arr_Checkpoint\n800,9\n";
    WriteContent(source, files);
    Outcome build = Build(source, output);
    EXPECT_EQ(build.Code, kExitFailed);
    EXPECT_THAT(build.Err, HasSubstr("Death.csv:2:2 (Subtitle)"));
    EXPECT_THAT(build.Err, HasSubstr("Death.csv:3:3 (ResetIndex)"));
    EXPECT_THAT(build.Err, HasSubstr("Route.csv:2:2 (Arr_Checkpoint): 9 is not a key of Checkpoint"));
    // Two from Death and one from Route. ChatData still shows Death 400, whose row has a bad cell,
    // so the exact total also proves that a faulty row causes no follow-on error about a missing
    // key.
    EXPECT_THAT(build.Err, HasSubstr("3 errors; nothing written"));
}

// Limits the length of the report without losing the true number of errors.
TEST_F(BuildTest, KeepsAFewHundredErrorsAndCountsTheRest) {
    ContentFiles files = ValidContent();
    std::string rows = "Num,Type,Key,Value,Comment\n";
    // Each row has one fault, the x where the integer key belongs. Since no key can be read, the
    // repeated rows add no duplicate key errors, and the total is exactly 250.
    for (int i = 0; i < 250; ++i) rows += "x,int,Key,1,\n";
    files["PR.csv"] = rows;
    WriteContent(source, files);
    Outcome build = Build(source, output);
    EXPECT_EQ(build.Code, kExitFailed);
    EXPECT_THAT(build.Err, HasSubstr("PR.csv:201:1 (Num)"));
    EXPECT_THAT(build.Err, Not(HasSubstr("PR.csv:202:1 (Num)")));
    EXPECT_THAT(build.Err, HasSubstr("... and 50 more errors\n"));
    EXPECT_THAT(build.Err, HasSubstr("250 errors; nothing written"));
}

// A build writes its tables together or not at all, so a game folder never mixes tables from two
// versions of the sources.
TEST_F(BuildTest, AFailedBuildLeavesTheOldTablesUntouched) {
    WriteContent(source, ValidContent());
    ASSERT_EQ(Build(source, output).Code, kExitOk);
    auto before = Snapshot(output);

    ContentFiles files = ValidContent();
    // Credit has a good changed row before the bad one, and Route below is valid but different
    // from before. Writing tables one by one as they are read could replace Route before the build
    // fails, which the snapshot would show.
    files["Credit.csv"] = "Num,Type_Node,Content\n0,0,Changed\n1,one,Broken\n";
    files["Route.csv"] = "Num,Arr_Checkpoint\n800,700\n";
    WriteContent(source, files);
    ASSERT_EQ(Build(source, output).Code, kExitFailed);
    EXPECT_EQ(Snapshot(output), before);
}

// Builds three times into the same folder: first from nothing, then from the same sources, then
// with one source changed. Both the printed counts and the files' time stamps must agree with what
// was rewritten.
TEST_F(BuildTest, RewritesOnlyTheTablesWhoseBytesChanged) {
    WriteContent(source, ValidContent());
    Outcome first = Build(source, output);
    ASSERT_EQ(first.Code, kExitOk) << first.Err;
    // 28 tables are the 16 content tables and the 12 languages.
    EXPECT_THAT(first.Out, HasSubstr("28 tables in " + output.string() + ": 28 written, 0 unchanged"));

    // Moves the files a year back, so a rewrite is visible in the time stamp even when the builds
    // follow each other within the file system's clock resolution.
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& entry : fs::directory_iterator(output)) fs::last_write_time(entry.path(), old);
    Outcome again = Build(source, output);
    ASSERT_EQ(again.Code, kExitOk) << again.Err;
    EXPECT_THAT(again.Out, HasSubstr("0 written, 28 unchanged"));
    for (const auto& entry : fs::directory_iterator(output)) EXPECT_EQ(entry.last_write_time(), old) << entry.path();

    ContentFiles files = ValidContent();
    // Only the content of row 1 differs; the keys still run 0 to 1, as Credit requires, so the
    // build succeeds and exactly one table changes.
    files["Credit.csv"] = "Num,Type_Node,Content\n0,0,Writer\n1,1,Someone else\n";
    WriteContent(source, files);
    Outcome changed = Build(source, output);
    ASSERT_EQ(changed.Code, kExitOk) << changed.Err;
    EXPECT_THAT(changed.Out, HasSubstr("1 written, 27 unchanged"));
    EXPECT_NE(fs::last_write_time(output / "Credit.bytes"), old);
    // Stands for the 27 unchanged tables, which must keep their old time stamp while Credit gets a
    // new one.
    EXPECT_EQ(fs::last_write_time(output / "Route.bytes"), old);
    EXPECT_EQ(Snapshot(output).size(), 28u);  // no temporary file is left behind
}

// A source file without a table of its own is mentioned on the error stream but does not make the
// build fail.
TEST_F(BuildTest, MentionsSourcesNoTableIsBuiltFrom) {
    ContentFiles files = ValidContent();
    files["Tag.csv"] = "Num,Type\n";
    WriteContent(source, files);
    Outcome build = Build(source, output);
    EXPECT_EQ(build.Code, kExitOk);
    EXPECT_THAT(build.Err, HasSubstr("Tag.csv: ignored"));
}

// The project's own content, when it is complete; it is being written alongside the tool.
TEST(ProjectContentTest, BuildsAndEveryTableLoadsCleanly) {
    TempFolder temp;
    std::ostringstream out, err;
    // Content that does not build skips the test and shows the build's messages, so this test
    // fails only when the tables were written and then do not load.
    if (RunBuild(QUORVEL_TEST_CONTENT_DIR, temp.Path().string(), out, err) != kExitOk) {
        GTEST_SKIP() << "content/ does not build yet:\n" << err.str();
    }
    std::vector<std::string> tables;
    // The output folder is the temporary folder itself, so whatever the build wrote there is
    // checked, with no list of tables to keep up to date.
    for (const auto& entry : fs::directory_iterator(temp.Path())) tables.push_back(entry.path().string());
    std::ostringstream checkOut, checkErr;
    // One check command receives all the table paths, and its error stream is shown if any of them
    // is refused.
    std::vector<std::string> args{"check"};
    args.insert(args.end(), tables.begin(), tables.end());
    EXPECT_EQ(RunTool(args, checkOut, checkErr), kExitOk) << checkErr.str();
}

}  // namespace
}  // namespace quorvel::tabletools
