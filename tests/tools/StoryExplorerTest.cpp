// The explorer walks the story with the engine's rules: what it reaches, by how few
// answers, and what it merges.

#include "tools/tables/StoryExplorer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "game/tables/Table.h"
#include "tests/support/NodeTriples.h"
#include "tests/tools/StoryFixture.h"
#include "tools/tables/Build.h"
#include "tools/tables/Commands.h"
#include "tools/tables/ExitCode.h"
#include "tools/tables/Explore.h"
#include "tools/tables/TableFolder.h"

namespace quorvel::tabletools {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using NodeType = TagManager::Table::Tag::NodeType;
using P = TagManager::Table::Tag::Parameter;
using C = TagManager::Table::Tag::Command;

using Triple = testing_support::TripleSpec;

// Puts a node straight into the registry.
void AddNode(std::int32_t num, NodeType type, std::int32_t next1, std::int32_t fail1, std::int32_t next2 = 0,
             std::int32_t fail2 = 0, std::vector<Triple> triples = {}) {
    ChatData node;
    node.Num = num;
    node.NodeType = type;
    node.Sel01_NextIndex_Suc = next1;
    node.Sel01_NextIndex_Fail = fail1;
    node.Sel02_NextIndex_Suc = next2;
    node.Sel02_NextIndex_Fail = fail2;
    testing_support::SetTriples(node, std::move(triples));
    node.Regist();
}

// An empty registry with characters 1 to 7 and death 3001, which restarts at the start.
void FreshTables() {
    Table::ClearAll();
    for (std::int32_t id = 1; id <= 7; ++id) {
        quorvel::Characters c;
        c.Num = id;
        c.Regist();
    }
    Death death;
    death.Num = 3001;
    death.ResetIndex = 10000100;
    death.Regist();
}

// The small test story, built into the folder's "data".
void BuildStory(const TempFolder& folder) {
    testing::WriteStory(folder.Path(), testing::StoryContent(), testing::StoryAssets(),
                        std::filesystem::path(QUORVEL_TEST_CONTENT_DIR) / ".." / "assets");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunBuild((folder.Path() / "content").string(), (folder.Path() / "data").string(), out, err), kExitOk)
        << err.str();
}

TEST(StoryExplorerTest, ReportsTheFewestAnswersToEverythingReached) {
    TempFolder folder;
    testing::WriteStory(folder.Path(), testing::StoryContent(), testing::StoryAssets(),
                        std::filesystem::path(QUORVEL_TEST_CONTENT_DIR) / ".." / "assets");
    BuildResult built = BuildContent(folder.Path() / "content");
    ASSERT_TRUE(built.Errors.Empty()) << built.Errors.Format();
    LoadBuiltTables(built.Outputs);
    const ExploreResult result = ExploreStory();

    EXPECT_EQ(result.AnswersTo(result.Endings.at(5001)), std::vector<int>{1});
    EXPECT_EQ(result.AnswersTo(result.Deaths.at(3001)), std::vector<int>{2});
    EXPECT_EQ(result.AnswersTo(result.Achievements.at(2001)), std::vector<int>{1});
    EXPECT_EQ(result.AnswersTo(result.History.at(6001)), std::vector<int>{1});
    EXPECT_EQ(result.AnswersTo(result.Informations.at(9001)), std::vector<int>{1});
    EXPECT_EQ(result.AnswersTo(result.Routes.at(1000)), std::vector<int>{});
    // The router's event is always recorded first, so its other branch is never taken.
    EXPECT_FALSE(result.Nodes.contains(10000104));
    EXPECT_EQ(result.Nodes.size(), 7u);
    EXPECT_EQ(result.Reliability.at(3).Low, 0);
    EXPECT_EQ(result.Reliability.at(3).High, 5);
    EXPECT_TRUE(result.Stops.empty());

    std::ostringstream report;
    WriteExploreReport(result, report);
    EXPECT_NE(report.str().find("nodes: 7 of 8 reached"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("  10000104  never\n"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("  5001  answers:1 (1 answer)  \"The end\"\n"), std::string::npos) << report.str();
    std::ostringstream dot;
    WriteStoryDot(result, dot);
    EXPECT_NE(dot.str().find("n10000102 -> n10000106 [label=\"2\"]"), std::string::npos) << dot.str();
    EXPECT_NE(dot.str().find(
                  "n10000104 [label=\"10000104\\nAction\", fillcolor=\"#f4f4f4\", style=\"rounded,filled,dashed\""),
              std::string::npos)
        << dot.str();
}

TEST(StoryExplorerTest, MergesEqualStatesSoLongStoriesEnd) {
    FreshTables();
    // Forty choices in a row; the first answer raises Mirel by 5, so the states differ
    // only by Mirel's reliability, which stops at 100. Without merging that would be
    // 2^40 paths.
    const int choices = 40;
    for (int i = 0; i < choices; ++i) {
        const std::int32_t id = 10000100 + i;
        AddNode(id, NodeType::Selection, id + 1, id + 1, id + 1, id + 1, {{P::Mirel, C::Add, "5"}});
    }
    AddNode(10000100 + choices, NodeType::NormalDialogue, 0, 0, 0, 0, {{P::End, C::Show, "5001"}});
    const ExploreResult result = ExploreStory();
    EXPECT_FALSE(result.Truncated);
    EXPECT_LE(result.States, static_cast<std::size_t>(choices * 21 + 1));
    EXPECT_EQ(result.Reliability.at(3).High, 100);
    EXPECT_EQ(result.AnswersTo(result.Endings.at(5001)).size(), static_cast<std::size_t>(choices));
}

// A walk cut short by either bound says so: what it did not reach is "not reached
// (walk truncated)", never "never".
TEST(StoryExplorerTest, AWalkStoppedAtABoundSaysWhatItDidNotReach) {
    struct Case {
        const char* Name;
        ExploreOptions Options;
        ExploreLimit Limit;
    };
    const Case cases[] = {
        {"state", {5, 0}, ExploreLimit::States},
        {"memory", {20'000'000, 1024}, ExploreLimit::Memory},
    };
    FreshTables();
    // Forty choices whose first answer raises Mirel: far more than five states.
    for (int i = 0; i < 40; ++i) {
        const std::int32_t id = 10000100 + i;
        AddNode(id, NodeType::Selection, id + 1, id + 1, id + 1, id + 1, {{P::Mirel, C::Add, "5"}});
    }
    AddNode(10000140, NodeType::NormalDialogue, 0, 0, 0, 0, {{P::End, C::Show, "5001"}});
    End ending;
    ending.Num = 5001;
    ending.Regist();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ExploreResult result = ExploreStory(c.Options);
        EXPECT_TRUE(result.Truncated);
        EXPECT_EQ(result.StoppedBy, c.Limit);
        std::ostringstream report;
        WriteExploreReport(result, report);
        EXPECT_NE(report.str().find("walk truncated at the " + std::string(c.Name) + " limit"), std::string::npos)
            << report.str();
        EXPECT_NE(report.str().find("  5001  not reached (walk truncated)\n"), std::string::npos) << report.str();
        EXPECT_EQ(report.str().find("never"), std::string::npos) << report.str();
    }
}

// The command takes both bounds, refuses bad ones, and exits 1 after a truncated walk,
// naming the bound to raise.
TEST(StoryExplorerTest, CommandBoundsTheWalkAndFailsWhenItIsTruncated) {
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    const std::string data = (folder.Path() / "data").string();
    ASSERT_NO_FATAL_FAILURE(BuildStory(folder));
    err.str("");
    EXPECT_EQ(RunTool({"explore", data, "--max-memory", "1K"}, out, err), kExitFailed);
    EXPECT_NE(err.str().find("walk truncated at the memory limit"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("raise --max-memory"), std::string::npos) << err.str();
    for (const char* bad : {"0", "lots", "5X", "-3"}) {
        EXPECT_EQ(RunTool({"explore", data, "--max-states", bad}, out, err), kExitUsage) << bad;
        EXPECT_EQ(RunTool({"explore", data, "--max-memory", bad}, out, err), kExitUsage) << bad;
    }
    EXPECT_EQ(RunTool({"explore", data, "--max-states", "1000", "--max-memory", "4G"}, out, err), kExitOk) << err.str();
}

TEST(StoryExplorerTest, StatesThatDifferOnlyInWhatNoConditionReadsAreOne) {
    // Twelve choices in a row; the first answer of each unlocks its own id, the second
    // nothing, and the ending starts the story again with the unlocks kept. Telling the
    // states apart by those unlocks would make 2^12 of them at the last choice alone.
    struct Case {
        const char* Name;
        Triple Unlock;
        // A router before the ending that tests the first choice's id, or none.
        std::vector<Triple> Router;
        std::size_t States;
    };
    const std::int32_t first = 100;
    const Case cases[] = {
        {"route", {P::Route, C::Add, ""}, {}, 12},
        {"information", {P::Mirel, C::AddInfo, ""}, {}, 12},
        {"history no condition tests", {P::History, C::Add, ""}, {}, 12},
        {"achievement no condition tests", {P::Achievement, C::Add, ""}, {}, 12},
        {"event no condition tests", {P::Event, C::Add, ""}, {}, 12},
        // A tested id tells states apart (answered or not at the first choice; the
        // replay after the ending keeps the history entry but not the event log).
        {"history a condition tests", {P::History, C::Add, ""}, {{P::History, C::Contains, "100"}}, 24},
        {"event a condition tests", {P::Event, C::Add, ""}, {{P::Event, C::Contains, "100"}}, 23},
    };
    const int choices = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshTables();
        for (int i = 0; i < choices; ++i) {
            const std::int32_t id = 10000100 + 2 * i;
            Triple unlock = c.Unlock;
            unlock.Value = std::to_string(first + i);
            AddNode(id, NodeType::Selection, id + 1, id + 1, id + 2, id + 2, {unlock});
            AddNode(id + 1, NodeType::NormalDialogue, id + 2, id + 2);
        }
        const std::int32_t last = 10000100 + 2 * choices;
        AddNode(last, NodeType::Blank, last + 1, last + 2, 0, 0, c.Router);
        AddNode(last + 1, NodeType::NormalDialogue, 0, 0, 0, 0, {{P::End, C::Show, "5001"}});
        AddNode(last + 2, NodeType::NormalDialogue, 0, 0, 0, 0, {{P::End, C::Show, "5002"}});
        const ExploreResult result = ExploreStory();
        EXPECT_EQ(result.States, c.States);
        EXPECT_TRUE(result.Endings.contains(5001));
        EXPECT_EQ(result.Endings.contains(5002), !c.Router.empty());
        // Every unlock is still reported as reached, by its own choice's first answer.
        for (int i = 0; i < choices; ++i) {
            const std::int32_t id = first + i;
            const std::map<std::int32_t, int>* reached = nullptr;
            switch (c.Unlock.Parameter) {
                case P::Route: reached = &result.Routes; break;
                case P::Mirel: reached = &result.Informations; break;
                case P::History: reached = &result.History; break;
                case P::Achievement: reached = &result.Achievements; break;
                default: break;
            }
            if (!reached) continue;
            ASSERT_TRUE(reached->contains(id)) << id;
            const std::vector<int> answers = result.AnswersTo(reached->at(id));
            ASSERT_EQ(answers.size(), static_cast<std::size_t>(i + 1)) << id;
            EXPECT_EQ(answers.back(), 1) << id;
        }
    }
}

TEST(StoryExplorerTest, DeathReturnsToTheChapterStartInTheEnginesOrder) {
    // The death restores the state of the chapter's start at once, so an event recorded
    // before the Show is lost and one recorded after it is kept.
    struct Case {
        const char* Name;
        std::vector<Triple> DeathTriples;
        bool Remembered;
    };
    const Case cases[] = {
        {"recorded before the death", {{P::Event, C::Add, "777"}, {P::Death, C::Show, "3001"}}, false},
        {"recorded after the death", {{P::Death, C::Show, "3001"}, {P::Event, C::Add, "777"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshTables();
        AddNode(10000100, NodeType::Blank, 10000103, 10000101, 0, 0, {{P::Event, C::Contains, "777"}});
        AddNode(10000101, NodeType::Selection, 10000102, 10000102, 10000104, 10000104);
        AddNode(10000102, NodeType::NormalDialogue, 0, 0, 0, 0, c.DeathTriples);
        AddNode(10000103, NodeType::NormalDialogue, 0, 0, 0, 0, {{P::End, C::Show, "5001"}});
        AddNode(10000104, NodeType::NormalDialogue, 0, 0, 0, 0, {{P::End, C::Show, "5002"}});
        const ExploreResult result = ExploreStory();
        EXPECT_EQ(result.Nodes.contains(10000103), c.Remembered);
        if (c.Remembered) {
            EXPECT_EQ(result.AnswersTo(result.Endings.at(5001)), std::vector<int>{1});
        }
    }
}

TEST(StoryExplorerTest, ReportsWhereTheStoryStopsWithoutAScreen) {
    struct Case {
        const char* Name;
        std::function<void()> Story;
        std::int32_t Node;
        const char* Why;
    };
    const Case cases[] = {
        {"value that is not a number",
         [] {
             AddNode(10000100, NodeType::NormalDialogue, 10000101, 10000101, 0, 0, {{P::Mirel, C::Add, "x"}});
         },
         10000100, "not a number"},
        {"answer leading to 0", [] { AddNode(10000100, NodeType::Selection, 10000101, 10000101, 0, 0); }, 10000100,
         "answer 2 leads to 0"},
        {"successor 0 without a screen", [] { AddNode(10000100, NodeType::NormalDialogue, 10000101, 10000101); },
         10000101, "its successor is 0"},
        {"missing successor", [] { AddNode(10000100, NodeType::NormalDialogue, 10000999, 10000999); }, 10000100,
         "its successor 10000999 is missing"},
        {"loop without a choice", [] { AddNode(10000100, NodeType::Blank, 10000100, 10000100); }, 10000100,
         "goes round"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshTables();
        c.Story();
        AddNode(10000101, NodeType::NormalDialogue, 0, 0, 0, 0, {});
        const ExploreResult result = ExploreStory();
        std::string stops;
        bool found = false;
        for (const ExploreResult::Stop& stop : result.Stops) {
            stops += std::to_string(stop.Node) + ": " + stop.Why + "\n";
            found = found || (stop.Node == c.Node && stop.Why.find(c.Why) != std::string::npos);
        }
        EXPECT_TRUE(found) << stops;
    }
}

TEST(StoryExplorerTest, CommandWritesTheGraphAndRendersIt) {
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    const std::string data = (folder.Path() / "data").string();
    ASSERT_NO_FATAL_FAILURE(BuildStory(folder));
    const bool haveDot = std::system("command -v dot >/dev/null 2>&1") == 0;
    const std::string dot = (folder.Path() / "story.dot").string();
    const std::string svg = haveDot ? (folder.Path() / "story.svg").string() : std::string();
    out.str("");
    ASSERT_EQ(RunExplore(data, dot, svg, out, err), kExitOk) << err.str();
    EXPECT_NE(out.str().find("endings: 1 of 1 reached"), std::string::npos) << out.str();
    EXPECT_TRUE(ReadBytes(dot).size() > 0);
    if (haveDot) {
        const std::vector<std::uint8_t> bytes = ReadBytes(svg);
        EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("<svg"), std::string::npos);
    }
    EXPECT_EQ(RunExplore((folder.Path() / "nowhere").string(), "", "", out, err), kExitFailed);
}

}  // namespace
}  // namespace quorvel::tabletools
