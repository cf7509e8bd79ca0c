// The live preview over a chat tab playing a temporary copy of the demo story: edits
// of the sources show in the running conversation, broken ones show the checker's
// message while the game plays on with the tables it had.

#include "app/preview/LivePreview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/preview/ContentErrorBanner.h"
#include "app/preview/TableSwap.h"
#include "engine/io/Resources.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PictureFile.h"
#include "engine/scene/Assets.h"
#include "game/story/SelectChatCellView.h"
#include "game/story/StoryText.h"
#include "game/story/TextChatCells.h"
#include "tests/game/story/StoryFixture.h"

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;
using preview::ContentErrorBanner;
using preview::LivePreview;

// Binary mode keeps the bytes as they are, so that a file written back differs only in the edited
// row.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file with the row that starts with "id," replaced by row.
std::string WithRow(const std::string& text, std::int32_t id, const std::string& row) {
    // The comma belongs to the key: without it, an id would also match a longer id that begins
    // with the same digits.
    const std::string key = std::to_string(id) + ",";
    std::istringstream in(text);
    std::string out;
    // Each line gets a newline, the last one too, even if the source file ended without one.
    for (std::string line; std::getline(in, line);) out += (line.starts_with(key) ? row : line) + "\n";
    return out;
}

// The line (1-based) of the row that starts with "id,"; 0 when there is none.
int LineOf(const std::string& text, std::int32_t id) {
    const std::string key = std::to_string(id) + ",";
    std::istringstream in(text);
    int number = 1;
    for (std::string line; std::getline(in, line); ++number) {
        if (line.starts_with(key)) return number;
    }
    return 0;
}

// The English text of a row; the other languages fall back to it.
std::string TextRow(std::int32_t id, const std::string& english) { return std::to_string(id) + "," + english + ",,,,,,,,,,,"; }

// The node at which the story waits for the player's answer. Tests play up to it, so that nothing
// moves on while they edit the sources.
constexpr std::int32_t kFirstChoice = 10000105;
constexpr std::int32_t kMirelFirst = 10000103;

// Gives each test its own copy of the story sources, a chat that plays them and helpers to edit a
// row, step the game and read what the cells show. Tests call StartPreview themselves, because
// some need other settings or broken sources first.
class LivePreviewTest : public StoryTest {
protected:
    // Must stay above content, whose initial value is made from this folder's path; members are
    // initialised in the order they are declared.
    testing_support::TempFolder sources;
    fs::path content = sources.Path() / "content";
    // Set by StartPreview, or by a test that starts the preview itself; it is null until then and
    // is not owned here.
    LivePreview* preview = nullptr;
    // The lines the preview reports through its callback, oldest first.
    std::vector<std::string> said;

    void SetUp() override {
        StoryTest::SetUp();
        fs::copy(QUORVEL_TEST_CONTENT, content, fs::copy_options::recursive);
    }

    // Checks and loads the copy as the start-up does, then starts the preview over it
    // and plays to the first choice.
    void StartPreview(engine::FileWatcher::Mode mode = engine::FileWatcher::Mode::Notify,
                      fs::path assets = engine::Resources::Folder()) {
        // The settings are used twice, first for the check and then moved into the preview, so the
        // move has to come last. The tables are replaced before the story starts, because StartAt
        // looks up its node in them.
        preview::LivePreviewSettings settings{content, assets, sources.Path() / "data", mode,
                                             [this](const std::string& line) { said.push_back(line); }};
        preview::ContentCheck first = preview::PrepareLivePreview(settings);
        ASSERT_TRUE(first.Ok()) << ::testing::PrintToString(first.Errors);
        preview::ReplaceTables(first.Tables);
        preview = &preview::StartLivePreview(engine, std::move(settings), std::move(first));
        StartAt(10000100);
        StepUntil([] { return GameData::Data_ID() == kFirstChoice; }, 60);
        // The choice becomes the current node before its line is in the conversation, so one more
        // line is awaited.
        RunUntilLines(chat->chatData.size() + 1);
        ASSERT_EQ(chat->chatData.back().ID, kFirstChoice);
    }

    // Steps the game until the condition holds or the given time on the game's clock has passed.
    // The condition is asked once more at the end, so one that comes true on the very last step
    // still counts.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double end = Now() + seconds;
        while (!done() && Now() < end) ui.Step();
        return done();
    }
    // Steps until the preview put new tables in place (true) or a few seconds passed.
    bool StepUntilReloads(int count) {
        // The count is the total since the preview started, not the number of new reloads, so a
        // test with several edits has to keep counting up.
        return StepUntil([&] { return preview->Reloads() == count; }, 3);
    }
    // Rewrites the whole file with one row exchanged. An id that is not in the file leaves its
    // rows as they were, and the test would then wait for a change that never shows.
    void Edit(const std::string& file, std::int32_t id, const std::string& row) {
        testing_support::WriteText(content / file, WithRow(ReadText(content / file), id, row));
    }

    // The bound cells of a type, and the texts they show ("(none)" when no cell shows it).
    template <class Cell>
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        chat->GetGameObject().GetComponentsInChildren(cells);
        return cells;
    }
    std::string MessageShown(std::int32_t id) const {
        for (NormalChatCellView* cell : Cells<NormalChatCellView>()) {
            if (cell->ID == id) return cell->Text_Content->GetText();
        }
        return "(none)";
    }
    std::pair<std::string, std::string> AnswersShown() const {
        for (SelectChatCellView* cell : Cells<SelectChatCellView>()) {
            if (cell->ID == kFirstChoice) return {cell->Text_Content01->GetText(), cell->Text_Content02->GetText()};
        }
        return {"(none)", "(none)"};
    }
    // Distinguishes a banner that was never made from one that exists, whose text can be compared.
    std::string BannerText() const { return preview->Banner() ? preview->Banner()->ShownText() : "(no banner)"; }
};

// Runs the same test once for each way of watching files.
class LivePreviewWatcherTest : public LivePreviewTest, public ::testing::WithParamInterface<engine::FileWatcher::Mode> {};

TEST_F(LivePreviewTest, AnEditedTextShowsAtTheSameNodeWithTheConversationKept) {
    StartPreview();
    const std::vector<std::int32_t> before = Lines();
    // Makes sure the message has a bound cell before the edit; otherwise the later comparison
    // would fail for a reason that has nothing to do with the reload.
    ASSERT_NE(MessageShown(kMirelFirst), "(none)");

    // Both edits are written before the next step and are expected to arrive as a single reload.
    Edit("Multilingual.csv", kMirelFirst, TextRow(kMirelFirst, "Stay in. Lock the door."));
    Edit("Multilingual.csv", kFirstChoice, TextRow(kFirstChoice, "Ask who they are/Ask about the fog"));
    ASSERT_TRUE(StepUntilReloads(1));

    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(GameData::Data_ID(), kFirstChoice);
    EXPECT_EQ(MessageShown(kMirelFirst), "Stay in. Lock the door.");
    // The slash in the choice's text separates its two answers, so one edited row changes both
    // buttons.
    EXPECT_EQ(AnswersShown(), (std::pair<std::string, std::string>{"Ask who they are", "Ask about the fog"}));
    EXPECT_FALSE(preview->Banner()->IsShown());
    ASSERT_FALSE(said.empty());
    // The report names the current node, the number of lines kept and the start of the node's
    // text. The count is taken from the conversation, so the test does not depend on the story's
    // length up to here.
    EXPECT_NE(said.back().find("at node 10000105 (" + std::to_string(before.size()) + " lines kept): Ask who they are"),
              std::string::npos)
        << said.back();

    // The story plays on from the same choice: Saffa's answer shows at once, and the
    // walk moves on to Mirel's reply.
    chat->OnAdoptAction(1);
    EXPECT_EQ(chat->chatData.back().ID, 10000132);
    EXPECT_EQ(GameData::Data_ID(), 10000106);
}

TEST_F(LivePreviewTest, ABrokenEditShowsTheCheckersMessageAndKeepsTheLastGoodTables) {
    struct Case {
        const char* Name;
        const char* File;
        std::int32_t Row;
        std::string Broken;
        // The checker's line after "FILE:LINE:".
        std::string Message;
    };
    // The number that opens a Message counts fields of the row, not characters: 99999999 is the
    // sixth field of its row, and the text with the quotes is the second of its own. The first row
    // is well formed but points nowhere, the second cannot even be split into fields, so both
    // kinds of error are covered.
    const std::vector<Case> cases = {
        {"a successor that does not exist", "ChatData.csv", 10000106,
         "10000106,Left,NormalDialogue,mirel,8003,99999999,10000108,0,0,1.5,None,None,,None,None,,None,None,,None,None,",
         "6: error: Sel01_NextIndex_Suc: 99999999 is not a key of ChatData"},
        {"a quote inside a field", "Multilingual.csv", 10000106, "10000106,Mirel \"says\" hi,,,,,,,,,,,",
         "2: error: a quote inside an unquoted field"},
    };
    StartPreview();
    const std::string shownBefore = StoryText(10000106);
    // Counts the fixes only. A broken edit must leave the number alone, so it is 1 after the first
    // case and 2 after the second.
    int reloads = 0;
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.Name);
        const std::string good = ReadText(content / broken.File);
        Edit(broken.File, broken.Row, broken.Broken);
        ASSERT_TRUE(StepUntil([&] { return !preview->Errors().empty(); }, 3));

        // The line is looked up in the good text, which works because the edit replaces the row in
        // place and moves no other line.
        const std::string expected = (content / broken.File).generic_string() + ":" +
                                     std::to_string(LineOf(good, broken.Row)) + ":" + broken.Message;
        // Stops here unless there is exactly one error, since the lines below read the first
        // entry.
        ASSERT_EQ(preview->Errors().size(), 1u) << ::testing::PrintToString(preview->Errors());
        EXPECT_TRUE(preview->Errors()[0].starts_with(expected)) << preview->Errors()[0];
        EXPECT_EQ(BannerText(), std::string(ContentErrorBanner::Heading) + "\n" + preview->Errors()[0]);
        EXPECT_EQ(preview->Reloads(), reloads);
        // The table in memory still holds the old successor, 10000108, and not the 99999999 now in
        // the file.
        EXPECT_EQ(Table::ChatData[10000106].Sel01_NextIndex_Suc, 10000108);
        EXPECT_EQ(StoryText(10000106), shownBefore);

        // Fixing it takes the banner away and loads the fixed tables.
        testing_support::WriteText(content / broken.File, good);
        // The counter goes up before the call, so this waits for the reload that belongs to this
        // fix.
        ASSERT_TRUE(StepUntilReloads(++reloads));
        EXPECT_TRUE(preview->Errors().empty());
        EXPECT_FALSE(preview->Banner()->IsShown());
    }
    // Under the banner the game played on; after the fixes it still does.
    EXPECT_EQ(GameData::Data_ID(), kFirstChoice);
    chat->OnAdoptAction(1);
    EXPECT_TRUE(StepUntil([] { return GameData::Data_ID() == 10000106; }, 10));
}

TEST_F(LivePreviewTest, SourcesWithErrorsAtTheStartShowAtOnceAndTheFixLoads) {
    const std::string good = ReadText(content / "ChatData.csv");
    Edit("ChatData.csv", 10000106,
         "10000106,Left,NormalDialogue,mirel,8003,99999999,10000108,0,0,1.5,None,None,,None,None,,None,None,,None,None,");
    // No callback is given for the report lines, so the preview has to cope with an empty one.
    preview::LivePreviewSettings settings{content, engine::Resources::Folder(), sources.Path() / "data",
                                         engine::FileWatcher::Mode::Notify, {}};
    preview::ContentCheck broken = preview::PrepareLivePreview(settings);
    ASSERT_FALSE(broken.Ok());
    // A failed check writes no tables to the data folder; the folder appears only once the sources
    // are fixed, as the last check of this test shows.
    EXPECT_FALSE(fs::exists(sources.Path() / "data"));
    // The game starts on the tables it was built with.
    preview::ReplaceTables(preview::CheckContent(QUORVEL_TEST_CONTENT, engine::Resources::Folder()).Tables);
    // The failed check is handed over, so its error and the banner are there at once, before a
    // single step is taken.
    preview = &preview::StartLivePreview(engine, std::move(settings), std::move(broken));
    EXPECT_EQ(preview->Errors().size(), 1u);
    EXPECT_TRUE(preview->Banner()->IsShown());

    testing_support::WriteText(content / "ChatData.csv", good);
    ASSERT_TRUE(StepUntilReloads(1));
    EXPECT_FALSE(preview->Banner()->IsShown());
    EXPECT_TRUE(fs::exists(sources.Path() / "data" / "ChatData.bytes"));
}

TEST_P(LivePreviewWatcherTest, ASourceRenamedOverTheOldOneIsSeen) {
    StartPreview(GetParam());
    // Lies in the same folder as its target, so the rename stays within one file system and
    // replaces the old file in one go. The watcher then meets a new file under the old name
    // instead of a write to the file it knew.
    const fs::path temporary = content / ".Multilingual.csv.tmp";
    testing_support::WriteText(temporary, WithRow(ReadText(content / "Multilingual.csv"), kMirelFirst,
                                                  TextRow(kMirelFirst, "Saved the way editors save.")));
    fs::rename(temporary, content / "Multilingual.csv");
    ASSERT_TRUE(StepUntilReloads(1));
    EXPECT_EQ(MessageShown(kMirelFirst), "Saved the way editors save.");
}

// Names the two runs Notify and Polling in the test's output instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Watchers, LivePreviewWatcherTest,
                         ::testing::Values(engine::FileWatcher::Mode::Notify, engine::FileWatcher::Mode::Polling),
                         [](const auto& mode) { return mode.param == engine::FileWatcher::Mode::Notify ? "Notify" : "Polling"; });

TEST_F(LivePreviewTest, AChangedPictureIsLoadedAgain) {
    // The test overwrites a picture, so it works on a copy of the assets and points the resource
    // folder there. That folder is shared by the whole process, which is why the previous one is
    // put back at the end.
    const fs::path assets = sources.Path() / "assets";
    fs::copy(engine::Resources::Folder(), assets, fs::copy_options::recursive);
    const std::string previous = engine::Resources::Folder();
    engine::Resources::SetFolder(assets.string());
    StartPreview(engine::FileWatcher::Mode::Notify, assets);
    // Loaded once before the change, so that the later load has to deliver the new file and not
    // the picture already in memory.
    auto before = engine::LoadPicture("Thumbnail/mirel");
    ASSERT_NE(before, nullptr);

    engine::FrameBuffer picture;
    // The size serves as the mark by which the new picture is recognised.
    picture.Resize(5, 3);
    ASSERT_TRUE(engine::SavePng(picture, (assets / "Thumbnail" / "mirel.png").string()));
    ASSERT_TRUE(StepUntilReloads(1));
    auto after = engine::LoadPicture("Thumbnail/mirel");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Width, 5);
    std::vector<NameChatCellView*> names;
    chat->GetGameObject().GetComponentsInChildren(names);
    bool shown = false;
    for (NameChatCellView* name : names) {
        const engine::Sprite* sprite = name->Image_Thumbnail ? name->Image_Thumbnail->GetSprite().get() : nullptr;
        // Compares the texture objects, not their contents: the name cell must show the very
        // picture that a fresh load returns, so a cell still holding the old one is noticed.
        if (Table::ChatData[name->ID].Thumbnail == "mirel" && sprite) shown = sprite->Texture == after;
    }
    EXPECT_TRUE(shown);
    engine::Resources::SetFolder(previous);
}

}  // namespace
}  // namespace quorvel::testing
