// The dump and check commands on good and malformed table files, and the command line.

#include "tools/tables/Commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/tables/Table.h"
#include "tests/tools/ContentFixture.h"
#include "tests/tools/TempFolder.h"
#include "tools/tables/BinaryWriter.h"
#include "tools/tables/ExitCode.h"

namespace quorvel::tabletools {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempFolder;

struct Outcome {
    int Code = 0;
    std::string Out;
    std::string Err;
};

// Runs the whole command line in this process through RunTool, with string streams in place of the
// console, so the exit code and both outputs can be compared. args has no program name in front:
// its first entry is the command.
Outcome Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = RunTool(args, out, err);
    return {code, out.str(), err.str()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    testing::WriteText(path, std::string(bytes.begin(), bytes.end()));
}

// Keeps the keys in the order given, duplicates included. Each record has one checkpoint, ten
// times its key, and takes 12 bytes, so keys 2 and 1 give the 24 bytes that the completion line
// reports.
std::vector<std::uint8_t> Routes(std::initializer_list<std::int32_t> keys) {
    BinaryWriter writer;
    for (std::int32_t key : keys) {
        Route route;
        route.Num = key;
        route.Arr_Checkpoint = {key * 10};
        WriteRecord(writer, route);
    }
    return writer.TakeBytes();
}

// cut must not exceed the size of bytes, as the subtraction is unsigned and would wrap. Cutting
// fewer than 12 bytes off the result of Routes leaves the last record incomplete and those before
// it whole.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t cut) {
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// Three nodes; the middle one has a node type the game does not know.
std::vector<std::uint8_t> NodesWithABadType() {
    // Writing the fields one by one lets the type be a string the record's own type does not know.
    // The order has to match the record: number, position, type, thumbnail, five integers, the
    // delay, then four groups of parameter, command and value. A field too few or too many would
    // shift all that follows.
    BinaryWriter writer;
    for (auto [num, type] : {std::pair{1, "Monologue"}, std::pair{2, "Normal"}, std::pair{3, "Blank"}}) {
        writer.WriteInt32(num);
        writer.WriteString("Left");
        writer.WriteString(type);
        writer.WriteString("");
        for (int i = 0; i < 5; ++i) writer.WriteInt32(0);
        writer.WriteSingle(0.5f);
        for (int i = 0; i < 4; ++i) {
            writer.WriteInt32(0);
            writer.WriteInt32(0);
            writer.WriteString("");
        }
    }
    return writer.TakeBytes();
}

// Out must match the whole standard output, while Err only has to occur somewhere in the error
// output.
struct DumpCase {
    const char* Name;
    const char* File;
    std::vector<std::uint8_t> Bytes;
    std::vector<std::string> Options;
    int Code;
    std::string Out;
    std::string Err;
};

// GoogleTest finds this by overload lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const DumpCase& c, std::ostream* out) { *out << c.Name; }

class DumpTest : public ::testing::TestWithParam<DumpCase> {};

TEST_P(DumpTest, PrintsWhatTheGameWouldHoldAndTellsWhetherTheFileIsSound) {
    const DumpCase& c = GetParam();
    TempFolder temp;
    fs::path file = temp.Path() / c.File;
    WriteBytes(file, c.Bytes);
    std::vector<std::string> args{"dump", file.string()};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    Outcome run = Tool(args);
    EXPECT_EQ(run.Code, c.Code) << run.Err;
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_THAT(run.Err, HasSubstr(c.Err));
    // Table::Route is shared by the whole process, so rows left behind could leak into later
    // cases.
    EXPECT_TRUE(Table::Route.Empty());  // the registry is left empty
}

// Keys 2 and 1 come out in file order, not sorted. Cutting 2 of 24 bytes leaves one whole record,
// which is still printed although the exit code says failure. In RecordDropped the third node is
// read correctly, so a bad value must not leave the reader in the middle of its record. A
// duplicate key is logged and the exit code stays kExitOk. The lambda at the end supplies the test
// names, which GoogleTest needs to be unique.
INSTANTIATE_TEST_SUITE_P(
    Files, DumpTest,
    ::testing::Values(
        DumpCase{"SoundFile", "Route.bytes", Routes({2, 1}), {}, kExitOk,
                 "{\"Num\":2,\"Arr_Checkpoint\":[20]}\n{\"Num\":1,\"Arr_Checkpoint\":[10]}\n",
                 "[log] Route Complete : 2, 24"},
        DumpCase{"TypeGivenByOption", "routes.dat", Routes({4}), {"--type", "Route"}, kExitOk,
                 "{\"Num\":4,\"Arr_Checkpoint\":[40]}\n", "Route Complete : 1, 12"},
        DumpCase{"DuplicateKeyShowsTheKeptRecord", "Route.bytes", Routes({1, 1}), {}, kExitOk,
                 "{\"Num\":1,\"Arr_Checkpoint\":[10]}\n", "Route : Aleady Exist ID : 1"},
        DumpCase{"EndsInsideARecord", "Route.bytes", Truncated(Routes({1, 2}), 2), {}, kExitFailed,
                 "{\"Num\":1,\"Arr_Checkpoint\":[10]}\n", "[warning] Route : reading stopped"},
        DumpCase{"RecordDropped", "ChatData.bytes", NodesWithABadType(), {}, kExitFailed,
                 "{\"Num\":1,\"NodePosition\":\"Left\",\"NodeType\":\"Monologue\",\"Thumbnail\":\"\",\"Name\":0,"
                 "\"Sel01_NextIndex_Suc\":0,\"Sel01_NextIndex_Fail\":0,\"Sel02_NextIndex_Suc\":0,"
                 "\"Sel02_NextIndex_Fail\":0,\"Delay\":0.5,\"Parameter01\":0,\"Command01\":0,\"Value01\":\"\","
                 "\"Parameter02\":0,\"Command02\":0,\"Value02\":\"\",\"Parameter03\":0,\"Command03\":0,"
                 "\"Value03\":\"\",\"Parameter04\":0,\"Command04\":0,\"Value04\":\"\"}\n"
                 "{\"Num\":3,\"NodePosition\":\"Left\",\"NodeType\":\"Blank\",\"Thumbnail\":\"\",\"Name\":0,"
                 "\"Sel01_NextIndex_Suc\":0,\"Sel01_NextIndex_Fail\":0,\"Sel02_NextIndex_Suc\":0,"
                 "\"Sel02_NextIndex_Fail\":0,\"Delay\":0.5,\"Parameter01\":0,\"Command01\":0,\"Value01\":\"\","
                 "\"Parameter02\":0,\"Command02\":0,\"Value02\":\"\",\"Parameter03\":0,\"Command03\":0,"
                 "\"Value03\":\"\",\"Parameter04\":0,\"Command04\":0,\"Value04\":\"\"}\n",
                 "ChatData : record 2 dropped"},
        DumpCase{"UnknownTypeFromTheName", "Routes.bytes", Routes({1}), {}, kExitUsage, "",
                 "no table type is named \"Routes\""},
        DumpCase{"UnknownTypeByOption", "Route.bytes", Routes({1}), {"--type", "Tag"}, kExitUsage, "",
                 "no table type is named \"Tag\""}),
    [](const auto& test) { return std::string(test.param.Name); });

// The name gives a known type, so the command gets past the usage checks and fails on reading,
// with kExitFailed rather than kExitUsage.
TEST(DumpCommandTest, AMissingFileFails) {
    TempFolder temp;
    Outcome run = Tool({"dump", (temp.Path() / "Route.bytes").string()});
    EXPECT_EQ(run.Code, kExitFailed);
    EXPECT_THAT(run.Err, HasSubstr("cannot read"));
}

TEST(CheckCommandTest, PrintsTheCompletionLineOfEachFile) {
    TempFolder temp;
    testing::WriteContent(temp.Path() / "content", testing::ValidContent());
    fs::path data = temp.Path() / "data";
    // The assertion ends the test if the build fails, because fs::file_size below throws for a
    // missing file.
    ASSERT_EQ(Tool({"build", (temp.Path() / "content").string(), data.string()}).Code, kExitOk);

    // 26 is the number of rows in Multilingual.csv, so a text with an empty Jpn cell still counts
    // as a record.
    Outcome run = Tool({"check", (data / "Route.bytes").string(), (data / "Multilingual_Jpn.bytes").string(),
                    (data / "ChatData.bytes").string()});
    EXPECT_EQ(run.Code, kExitOk) << run.Err;
    EXPECT_EQ(run.Out, "Route Complete : 2, " + std::to_string(fs::file_size(data / "Route.bytes")) +
                           "\nMultilingual_Jpn Complete : 26, " +
                           std::to_string(fs::file_size(data / "Multilingual_Jpn.bytes")) +
                           "\nChatData Complete : 4, " + std::to_string(fs::file_size(data / "ChatData.bytes")) +
                           "\n");
    // check sends the completion line to standard output, whereas dump writes it to the error
    // output with a [log] prefix.
    EXPECT_EQ(run.Err, "");
}

TEST(CheckCommandTest, FailsOnAMalformedOrMissingFileAndChecksTheRest) {
    TempFolder temp;
    // This leaves 23 of 24 bytes: one record is complete, and its line reports the size of the
    // file, 23, not the 12 bytes of that record. The missing file stands in the middle to show
    // that the one after it is still checked.
    WriteBytes(temp.Path() / "Route.bytes", Truncated(Routes({1, 2}), 1));
    WriteBytes(temp.Path() / "History.bytes", {});
    Outcome run = Tool({"check", (temp.Path() / "Route.bytes").string(), (temp.Path() / "Death.bytes").string(),
                    (temp.Path() / "History.bytes").string()});
    EXPECT_EQ(run.Code, kExitFailed);
    EXPECT_EQ(run.Out, "Route Complete : 1, 23\nHistory Complete : 0, 0\n");
    EXPECT_THAT(run.Err, HasSubstr("[warning] Route : reading stopped"));
    EXPECT_THAT(run.Err, HasSubstr("cannot read " + (temp.Path() / "Death.bytes").string()));
}

// Both Out and Err are searched for as parts of the output, so an empty string there checks
// nothing.
struct UsageCase {
    const char* Name;
    std::vector<std::string> Args;
    int Code;
    std::string Out;
    std::string Err;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.Name; }

class CommandLineTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineTest, AnswersUsageProblemsWithExitCode2) {
    const UsageCase& c = GetParam();
    Outcome run = Tool(c.Args);
    EXPECT_EQ(run.Code, c.Code);
    EXPECT_THAT(run.Out, HasSubstr(c.Out));
    EXPECT_THAT(run.Err, HasSubstr(c.Err));
}

// The cases create no files, so usage errors have to be found from the arguments alone:
// Nothing.bytes gets kExitUsage for its unknown type rather than kExitFailed for being missing.
// --help wins even after a command that lacks its FILE.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        UsageCase{"Help", {"--help"}, kExitOk, "build [--strict-texts] SRC OUT", ""},
        UsageCase{"HelpAfterACommand", {"dump", "--help"}, kExitOk, "check FILE...", ""},
        UsageCase{"Version", {"--version"}, kExitOk, std::string("quorvel-tables ") + QUORVEL_TEST_PROJECT_VERSION + "\n",
                  ""},
        UsageCase{"Nothing", {}, kExitUsage, "", "no command given"},
        UsageCase{"UnknownCommand", {"compile"}, kExitUsage, "", "unknown command \"compile\""},
        UsageCase{"BuildWithoutOut", {"build", "content"}, kExitUsage, "", "build needs SRC and OUT"},
        UsageCase{"BuildWithTooMuch", {"build", "a", "b", "c"}, kExitUsage, "", "build needs SRC and OUT"},
        UsageCase{"DumpWithoutFile", {"dump"}, kExitUsage, "", "dump needs a FILE"},
        UsageCase{"DumpTypeWithoutName", {"dump", "Route.bytes", "--type"}, kExitUsage, "", "--type needs one NAME"},
        UsageCase{"DumpUnknownOption", {"dump", "Route.bytes", "--all"}, kExitUsage, "", "unknown option --all"},
        UsageCase{"DumpTwoFiles", {"dump", "a.bytes", "b.bytes"}, kExitUsage, "", "dump takes one FILE"},
        UsageCase{"CheckWithoutFiles", {"check"}, kExitUsage, "", "check needs at least one FILE"},
        UsageCase{"CheckOfAnUnknownType", {"check", "Nothing.bytes"}, kExitUsage, "", "no table type is named"}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace quorvel::tabletools
