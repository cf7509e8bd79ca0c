// The checker on a small clean story, then on that story broken one way per rule.

#include "tools/tables/Lint.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "tests/tools/StoryFixture.h"
#include "tools/tables/Commands.h"
#include "tools/tables/ExitCode.h"

namespace quorvel::tabletools {
namespace {

using testing::StoryAssets;
using testing::StoryContent;
using testing::StoryFiles;
using testing::StoryNodes;
using testing::StoryRow;
using testing::StoryTexts;
using testing::TempFolder;

const std::filesystem::path kProjectAssets = std::filesystem::path(QUORVEL_TEST_CONTENT_DIR) / ".." / "assets";

// Lints a story from disk, as the tool does: the files are written first, then the content and
// assets subfolders are checked. The caller supplies the folder, and each caller here passes a new
// one.
LintReport LintStory(const StoryFiles& content, const StoryFiles& assets, const TempFolder& folder) {
    testing::WriteStory(folder.Path(), content, assets, kProjectAssets);
    return LintContent(folder.Path() / "content", folder.Path() / "assets");
}

// One formatted finding per line, used as the failure message so that a failed count shows what
// was found instead.
std::string Listing(const LintReport& report) {
    std::string text;
    for (const LintFinding& f : report.Findings()) text += FormatFinding(f) + "\n";
    return text;
}

// The baseline for the rule cases: if the unbroken story had faults of its own, a case could pass
// without its edit. The one note concerns the timeline layout, which the route case below
// supplies.
TEST(LintTest, CleanStoryHasNoFindingsButTheSkippedTimeline) {
    TempFolder folder;
    LintReport report = LintStory(StoryContent(), StoryAssets(), folder);
    EXPECT_EQ(report.Count(Severity::Error), 0u) << Listing(report);
    EXPECT_EQ(report.Count(Severity::Warning), 0u) << Listing(report);
    // An assertion, because the next line reads Findings()[0] and needs at least one finding.
    ASSERT_EQ(report.Count(Severity::Note), 1u) << Listing(report);
    EXPECT_NE(report.Findings()[0].Message.find("TimelineUIInfo"), std::string::npos);
}

using Edit = std::function<void(std::map<std::string, std::string>& nodes, std::map<std::string, std::string>& texts,
                                StoryFiles& content, StoryFiles& assets)>;

// One way to break the story and the finding it must cause. Level, File, Line and Message have to
// match in the same finding.
struct RuleCase {
    const char* Rule;
    // Edits fresh copies in place. Changes to the story graph must go through nodes, because the
    // test rebuilds ChatData.csv from that map after Break has run and would overwrite a direct
    // edit of the file.
    Edit Break;
    Severity Level;
    const char* File;  // the end of the finding's file
    int Line;          // 0: any
    // A fragment, searched for anywhere in the finding's message.
    const char* Message;
};

// Replaces the row of an existing id or adds a new one. Replacing leaves the other rows on their
// lines, which the expected line numbers depend on.
void Node(std::map<std::string, std::string>& nodes, const std::string& id, std::string row) {
    nodes[id] = std::move(row);
}

const RuleCase kRuleCases[] = {
    {"unreachable node",
     [](auto& nodes, auto& texts, auto&, auto&) {
         // The new node leads on to 10000107, but no other node leads to it.
         Node(nodes, "10000108",
              StoryRow("10000108", "NormalDialogue", "mirel", "8003", "10000107", "10000107", "0", "0"));
         // Gives the new node its text, as a node whose text has no row is a fault of its own.
         texts["10000108"] = "Lost line";
     },
     Severity::Warning, "ChatData.csv", 10, "node 10000108 cannot be reached from the start node 10000100"},
    {"missing successor",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000101",
              StoryRow("10000101", "NormalDialogue", "mirel", "8003", "10000999", "10000999", "0", "0"));
     },
     Severity::Error, "ChatData.csv", 3, "10000999 is not a key of ChatData"},
    {"stop that is not a screen",
     [](auto& nodes, auto&, auto&, auto&) {
         // The successor is 0 and the one command plays a sound, so the story ends here without a
         // death or ending screen.
         Node(nodes, "10000104", StoryRow("10000104", "Action", "", "0", "0", "0", "0", "0", {"EM,Play,em_knock"}));
     },
     Severity::Error, "ChatData.csv", 6, "the story stops at node 10000104 (Sel01_NextIndex_Suc is 0) without"},
    {"screen with a successor",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000107",
              StoryRow("10000107", "NormalDialogue", "mirel", "8003", "10000100", "10000100", "0", "0",
                       {"Death,Show,3001"}));
     },
     Severity::Error, "ChatData.csv", 9, "opens the death screen 3001 but Sel01_NextIndex_Suc is 10000100"},
    {"screen on an answer with a successor",
     [](auto& nodes, auto&, auto&, auto&) {
         // The two None entries fill the first command slots and put the screen in the third. Both
         // answers still lead on, to 10000103 and 10000106.
         Node(nodes, "10000102",
              StoryRow("10000102", "Selection", "", "0", "10000103", "10000103", "10000106", "10000106",
                       {"None,None,", "None,None,", "Death,Show,3001"}));
     },
     Severity::Error, "ChatData.csv", 4, "walks on behind the screen"},
    {"choice answer leading to 0",
     [](auto& nodes, auto&, auto&, auto&) {
         // The last two ids belong to the second answer. With 0 there, answer 1 still leads to
         // 10000103 while answer 2 leads nowhere.
         Node(nodes, "10000102",
              StoryRow("10000102", "Selection", "", "0", "10000103", "10000103", "0", "0", {"Mirel,Add,5"}));
     },
     Severity::Error, "ChatData.csv", 4, "answer 2 of choice 10000102 leads to 0"},
    {"loop without a way out",
     [](auto& nodes, auto&, auto&, auto&) {
         // The node is its own successor, hence a loop of 1 node.
         Node(nodes, "10000104", StoryRow("10000104", "Action", "", "0", "10000104", "10000104", "0", "0"));
     },
     Severity::Error, "ChatData.csv", 6, "starts a loop of 1 nodes without a choice"},
    {"missing character",
     [](auto& nodes, auto&, auto&, auto&) {
         // The Renno command has no value; the 7 in the expected message comes from the name in
         // the command.
         Node(nodes, "10000100",
              StoryRow("10000100", "SystemMessage", "", "0", "10000101", "10000101", "0", "0",
                       {"Route,Unlock,1000", "Renno,Unlock,"}));
     },
     Severity::Error, "ChatData.csv", 2, "Renno Unlock: character 7 does not exist"},
    {"missing route",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000100",
              StoryRow("10000100", "SystemMessage", "", "0", "10000101", "10000101", "0", "0",
                       {"Route,Set,1099", "Mirel,Unlock,"}));
     },
     Severity::Error, "ChatData.csv", 2, "Route Set: route 1099 does not exist"},
    {"missing history entry",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000103",
              StoryRow("10000103", "Blank", "", "0", "10000105", "10000104", "0", "0", {"History,Contains,6099"}));
     },
     Severity::Error, "ChatData.csv", 5, "History Contains: history entry 6099 does not exist"},
    {"missing achievement",
     [](auto& nodes, auto&, auto&, auto&) {
         // End,Show,5001 stays behind the faulty command, because the successor is 0 and a stop
         // without a screen would be a second error.
         Node(nodes, "10000105",
              StoryRow("10000105", "NormalDialogue", "mirel", "8003", "0", "0", "0", "0",
                       {"Achievement,Add,2099", "End,Show,5001"}));
     },
     Severity::Error, "ChatData.csv", 7, "Achievement Add: achievement 2099 does not exist"},
    {"missing information entry",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000105",
              StoryRow("10000105", "NormalDialogue", "mirel", "8003", "0", "0", "0", "0",
                       {"Mirel,AddInfo,9099", "End,Show,5001"}));
     },
     Severity::Error, "ChatData.csv", 7, "Mirel AddInfo: information entry 9099 does not exist"},
    {"missing death",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000107",
              StoryRow("10000107", "NormalDialogue", "mirel", "8003", "0", "0", "0", "0", {"Death,Show,3099"}));
     },
     Severity::Error, "ChatData.csv", 9, "Show Death: 3099 is not a key of Death"},
    {"missing ending",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000105",
              StoryRow("10000105", "NormalDialogue", "mirel", "8003", "0", "0", "0", "0", {"End,Show,5099"}));
     },
     Severity::Error, "ChatData.csv", 7, "Show End: 5099 is not a key of End"},
    {"value that is not a number",
     [](auto& nodes, auto&, auto&, auto&) {
         Node(nodes, "10000102",
              StoryRow("10000102", "Selection", "", "0", "10000103", "10000103", "10000106", "10000106",
                       {"Mirel,Add,five"}));
     },
     Severity::Error, "ChatData.csv", 4, "Mirel Add: \"five\" is not a number"},
    {"condition on an event nothing records",
     [](auto& nodes, auto&, auto&, auto&) {
         // 12345 is tested here but no command of the story adds it, which is a warning and not an
         // error.
         Node(nodes, "10000103",
              StoryRow("10000103", "Blank", "", "0", "10000105", "10000104", "0", "0", {"Event,Contains,12345"}));
     },
     Severity::Warning, "ChatData.csv", 5, "no command records event 12345"},
    {"checkpoint at a missing node",
     [](auto&, auto&, auto& content, auto&) {
         content["Checkpoint.csv"] = "Num,ID,Stat_Ostrin,Stat_Tobin,Stat_Mirel,Stat_Veyla\n1100,10000999,0,0,0,0\n";
     },
     Severity::Error, "Checkpoint.csv", 2, "10000999 is not a key of ChatData"},
    {"referenced text without a row", [](auto&, auto& texts, auto&, auto&) { texts.erase("10000101"); },
     Severity::Error, "ChatData.csv", 3, "text id 10000101 is not in"},
    {"prologue text without a row", [](auto&, auto& texts, auto&, auto&) { texts.erase("501"); }, Severity::Error,
     "Prologue.csv", 2, "the prologue of day 0 shows text 501"},
    {"text falling back to English",
     [](auto&, auto&, auto& content, auto&) {
         content["Multilingual.csv"] += "10000109,Spare,,Spare,Spare,Spare,Spare,Spare,Spare,Spare,Spare,Spare,\n";
     },
     kFallbackSeverity, "Multilingual.csv", 28, "text 10000109 falls back to English in Jpn, Tha"},
    {"character no font of the language has",
     [](auto&, auto&, auto& content, auto&) {
         // The bytes F4 8F BF BD are U+10FFFD, a private use character, placed in the fourth
         // field, which is Kor.
         content["Multilingual.csv"] +=
             "10000109,Spare,Spare,\xF4\x8F\xBF\xBD,Spare,Spare,Spare,Spare,Spare,Spare,Spare,Spare,Spare\n";
     },
     Severity::Error, "Multilingual.csv", 28,
     "text 10000109 in Kor: the font Fonts/NotoSans-Bold has no glyph for U+10FFFD"},
    {"choice without two answers in a language",
     [](auto&, auto& texts, auto& content, auto&) {
         // The normal row has to go first, or the row written below would repeat its id.
         texts.erase("10000102");
         // Not a real file: the test takes this entry out and adds it to the texts. The Kor field
         // reads "Stay or go" and so has no '/' to separate two answers, while the other languages
         // keep theirs.
         content["extra"] =
             "10000102,Stay/Go,Stay/Go,Stay or "
             "go,Stay/Go,Stay/Go,Stay/Go,Stay/Go,Stay/Go,Stay/Go,Stay/Go,Stay/Go,Stay/Go\n";
     },
     Severity::Error, "Multilingual.csv", 0, "choice 10000102 in Kor has 0 '/'"},
    {"missing picture", [](auto&, auto&, auto&, auto& assets) { assets.erase("History/hist.png"); }, Severity::Error,
     "SourceList.csv", 5, "no picture History/hist under"},
    {"missing thumbnail",
     [](auto& nodes, auto&, auto&, auto&) {
         // The speaker name selects the picture: ghost makes the checker look for Thumbnail/ghost.
         Node(
             nodes, "10000101",
             StoryRow("10000101", "NormalDialogue", "ghost", "8003", "10000102", "10000102", "0", "0", {"Event,Add,"}));
     },
     Severity::Error, "ChatData.csv", 3, "no thumbnail Thumbnail/ghost under"},
    {"missing animation", [](auto&, auto& texts, auto&, auto&) { texts["10000104"] = "Wave"; }, Severity::Error,
     "Multilingual.csv", 0, "plays the animation \"Wave\", which the animation popup"},
    {"missing picture of a node", [](auto&, auto&, auto&, auto& assets) { assets.erase("Images/pic.png"); },
     Severity::Error, "Multilingual.csv", 0, "no picture Images/pic under"},
    {"missing sound", [](auto&, auto&, auto&, auto& assets) { assets.erase("Sounds/em_knock.ogg"); }, Severity::Error,
     "ChatData.csv", 6, "EM Play: no sound Sounds/em_knock under"},
    {"missing music", [](auto&, auto&, auto&, auto& assets) { assets.erase("Sounds/bgm_end.ogg"); }, Severity::Error,
     "End.csv", 2, "no music Sounds/bgm_end under"},
    {"route missing from the timeline layout",
     [](auto&, auto& texts, auto& content, auto& assets) {
         content["Route.csv"] = "Num,Arr_Checkpoint\n1000,1100\n1010,\n";
         texts["1010"] = "Route two";
         // The layout must be present for this rule to run, as the unbroken story gets a note
         // about TimelineUIInfo instead. It has a cell for route 1000 and none for 1010.
         assets["Data/TimelineUIInfo.json"] = R"({"cellData": [{"position": {"x": 0, "y": 0}, "id": 1000}]})";
     },
     Severity::Error, "Route.csv", 3, "route 1010 has no cell in the timeline layout"},
    {"id claimed by two tables",
     [](auto&, auto&, auto& content, auto&) { content["Death.csv"] = "Num,Subtitle,ResetIndex\n3001,2501,10000100\n"; },
     Severity::Error, "Death.csv", 2,
     "id 2501 is the text Death.Subtitle of 3001 and already the text Achievements.RelatedDataID"},
    {"id used twice in a table",
     [](auto&, auto&, auto& content, auto&) { content["History.csv"] += "6001,401,6502\n"; }, Severity::Error,
     "History.csv", 3, "duplicate key 6001"},
};

// Applies each case to its own copy of the story and looks for the wanted finding. Further
// findings do not fail a case, since one edit can break several rules.
TEST(LintTest, EachRuleReportsItsFault) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.Rule);
        // Built anew in each pass because Break changes all four in place; shared copies would
        // carry one case's fault into the next.
        auto nodes = StoryNodes();
        auto texts = StoryTexts();
        StoryFiles content = StoryContent();
        StoryFiles assets = StoryAssets();
        c.Break(nodes, texts, content, assets);
        // Must follow Break, which edits the nodes and not the file.
        content["ChatData.csv"] = testing::JoinNodes(nodes);
        // The texts: the edited rows, then the rows a case wrote as they are ("extra",
        // or appended to the file).
        const std::string extra = content.contains("extra") ? content["extra"] : "";
        // Removed so that the story is not written with an entry called "extra" among its content
        // files.
        content.erase("extra");
        // Cuts off what a case appended: the file starts as the joined unedited texts, so
        // everything past that length is new. The length comes from a fresh StoryTexts(), because
        // texts may already be changed. A case may therefore append to this file but not shorten
        // it; substr throws if the start lies past the end.
        const std::string added = content["Multilingual.csv"].substr(testing::JoinTexts(StoryTexts()).size());
        content["Multilingual.csv"] = testing::JoinTexts(texts) + extra + added;
        TempFolder folder;
        LintReport report = LintStory(content, assets, folder);
        bool found = false;
        for (const LintFinding& f : report.Findings()) {
            // The file is compared by its end because the path begins with the temporary folder.
            found = found || (f.Level == c.Level && f.File.ends_with(c.File) && (c.Line == 0 || f.Line == c.Line) &&
                              f.Message.find(c.Message) != std::string::npos);
        }
        // An expectation and not an assertion, so the remaining cases still run after one fails.
        EXPECT_TRUE(found) << "wanted " << SeverityName(c.Level) << " at " << c.File << ":" << c.Line << ": "
                           << c.Message << "\ngot:\n"
                           << Listing(report);
    }
}

// Checks what the command adds to the report: findings go to out, the summary to err, and an error
// sets the exit code.
TEST(LintTest, CommandPrintsFindingsAndFailsOnErrors) {
    TempFolder folder;
    auto nodes = StoryNodes();
    // Successor 0 and no command at all, so the story stops without a screen.
    nodes["10000104"] = StoryRow("10000104", "Action", "", "0", "0", "0", "0", "0");
    StoryFiles content = StoryContent();
    content["ChatData.csv"] = testing::JoinNodes(nodes);
    testing::WriteStory(folder.Path(), content, StoryAssets(), kProjectAssets);
    std::ostringstream out;
    std::ostringstream err;
    const std::string dir = (folder.Path() / "content").string();
    EXPECT_EQ(RunLint(dir, folder.Path() / "assets", out, err), kExitFailed);
    // The path is printed with the folder just as it was passed in, followed by line and column,
    // here 6 and 6.
    EXPECT_NE(out.str().find(dir + "/ChatData.csv:6:6: error: the story stops at node 10000104"), std::string::npos)
        << out.str();
    // Also proves that the edit causes exactly one error and no warning.
    EXPECT_NE(err.str().find("1 error, 0 warnings"), std::string::npos) << err.str();
}

// A text left without two languages: a warning for modders' content, an error with
// --strict-texts, which the bundled content is checked with.
TEST(LintTest, StrictTextsMakeAFallbackAnError) {
    TempFolder folder;
    StoryFiles content = StoryContent();
    content["Multilingual.csv"] += "10000109,Spare,,Spare,Spare,Spare,Spare,Spare,Spare,Spare,Spare,Spare,\n";
    testing::WriteStory(folder.Path(), content, StoryAssets(), kProjectAssets);
    const std::string dir = (folder.Path() / "content").string();
    const std::string assets = (folder.Path() / "assets").string();
    const std::string finding = "/Multilingual.csv:28: %s: text 10000109 falls back to English in Jpn, Tha";
    // Args are the tool's arguments without a program name, so the subcommand comes first.
    struct Run {
        std::vector<std::string> Args;
        int Code;
        const char* Level;
    };
    // Both runs read the same files, so the differing level and exit code can come from
    // --strict-texts alone.
    for (const Run& run : {Run{{"lint", dir, "--assets", assets}, kExitOk, "warning"},
                           Run{{"lint", dir, "--strict-texts", "--assets", assets}, kExitFailed, "error"}}) {
        SCOPED_TRACE(run.Level);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunTool(run.Args, out, err), run.Code) << err.str();
        // A copy, because replace uses up the %s and the second run needs it again.
        std::string expected = finding;
        expected.replace(expected.find("%s"), 2, run.Level);
        EXPECT_NE(out.str().find(dir + expected), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace quorvel::tabletools
