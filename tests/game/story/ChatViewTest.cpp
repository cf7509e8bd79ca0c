// The chat view: which template each line takes, the cells' sizes, the choice cell,
// pictures, the popups and scrolling to the newest line.

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/story/PictureChatCells.h"
#include "game/story/SelectChatCellView.h"
#include "game/story/TextChatCells.h"
#include "tests/game/story/StoryFixture.h"

namespace quorvel::testing {
namespace {

// Plays short conversations through the chat tab and checks what the reader would see and tap. A
// test adds nodes to the story table, starts the walk, lets frames pass until the expected number
// of lines exists, and usually steps once more before it reads the visible cells. Each line in
// chatData carries a node id, a name-line flag and the height its cell measured, and the list
// shows it in a cell made from one of the tab's templates. Indexes count name lines too, so a
// message can sit one place after its header.
constexpr double Frame = 1.0 / 60;

engine::Vector2 SizeOf(const engine::Component* component) {
    return engine::RectTransform::Of(component->GetGameObject())->Size();
}

// Templates are chosen by their index in Prefabs, so this order is a contract: a swapped pair
// would bind the wrong cell without any null to reveal it. The casts prove the class but not the
// side, since 4 and 5 are both image cells.
TEST_F(StoryTest, TheChatTabFindsItsThirteenCellTemplatesInOrder) {
    ASSERT_NE(MakeChat(), nullptr);
    ASSERT_EQ(chat->Prefabs.size(), ChatViewUIController::CellTemplateCount);
    auto is = [&](std::size_t i, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return dynamic_cast<T*>(chat->Prefabs[i].Get()) != nullptr;
    };
    EXPECT_TRUE(is(0, static_cast<AnimationChatCellView*>(nullptr)));
    for (std::size_t i : {1u, 2u, 4u, 5u}) EXPECT_TRUE(is(i, static_cast<ImageChatCellView*>(nullptr))) << i;
    EXPECT_TRUE(is(3, static_cast<BlankChatCellView*>(nullptr)));
    for (std::size_t i : {6u, 9u, 10u}) EXPECT_TRUE(is(i, static_cast<NormalChatCellView*>(nullptr))) << i;
    for (std::size_t i : {7u, 8u}) EXPECT_TRUE(is(i, static_cast<NameChatCellView*>(nullptr))) << i;
    EXPECT_TRUE(is(11, static_cast<SelectChatCellView*>(nullptr)));
    EXPECT_TRUE(is(12, static_cast<SystemChatCellView*>(nullptr)));
    EXPECT_EQ(static_cast<SelectChatCellView*>(chat->Prefabs[11].Get())->Text_Guide->GetText(), "Choose an answer");
}

// A line gives only an id and the name flag, so kind and side come from the node. Where a kind has
// two sides, the right template follows the left one: 1 and 2, 4 and 5, 7 and 8, 9 and 10.
// Monologue, blank and action lines take the blank cell 3.
TEST_F(StoryTest, EachLineTakesTheTemplateOfItsKindAndSide) {
    struct Case {
        NodeType Type;
        NodePos Side;
        bool NameLine;
        std::size_t Template;
    };
    const std::vector<Case> cases = {
        {NodeType::Selection, NodePos::Right, false, 11}, {NodeType::SystemMessage, NodePos::Left, false, 12},
        {NodeType::Image, NodePos::Left, false, 4},       {NodeType::Image, NodePos::Right, false, 5},
        {NodeType::NormalDialogue, NodePos::Left, false, 9}, {NodeType::NormalDialogue, NodePos::Right, false, 10},
        {NodeType::Artifact, NodePos::Left, false, 1},    {NodeType::Artifact, NodePos::Right, false, 2},
        {NodeType::Monologue, NodePos::Left, false, 3},   {NodeType::Blank, NodePos::Left, false, 3},
        {NodeType::Action, NodePos::Left, false, 3},      {NodeType::NormalDialogue, NodePos::Left, true, 7},
        {NodeType::NormalDialogue, NodePos::Right, true, 8}, {NodeType::Monologue, NodePos::Right, true, 3},
    };
    std::int32_t id = 100;
    for (const auto& c : cases) {
        Node(++id, c.Type, 0, 0, "mirel", c.Side);
        std::vector<GameChatData::Data> lines;
        // What follows a name line matters. In the last case the name line of a right-hand
        // monologue is followed by its message and takes the blank cell 3; asked again after the
        // loop without that message, the same node gives header 8.
        if (c.NameLine) lines.emplace_back(id, true);
        lines.emplace_back(id, false);
        EXPECT_EQ(ChatViewUIController::CellTemplateFor(lines, 0), c.Template) << static_cast<int>(c.Type);
    }
    // A name line at the very end (its message not added yet) is a speaker header.
    EXPECT_EQ(ChatViewUIController::CellTemplateFor({{id, true}}, 0), 8u);
}

TEST_F(StoryTest, AFirstMessageOnTheRightGetsAHeaderThenABubble) {
    Node(101, NodeType::NormalDialogue, 0, 0, "ostrin", NodePos::Right, "Hi");
    Text(900, "Ostrin");
    StartAt(101);
    RunUntilLines(2);
    ui.Step();
    auto* header = dynamic_cast<NameChatCellView*>(chat->Scroller->VisibleCell(0));
    auto* bubble = dynamic_cast<NormalChatCellView*>(chat->Scroller->VisibleCell(1));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(header->Origin(), chat->Prefabs[8].Get());
    EXPECT_EQ(bubble->Origin(), chat->Prefabs[10].Get());
    EXPECT_EQ(chat->chatData[0].HEIGHT, 100);
    EXPECT_EQ(header->Text_Content->GetText(), "Ostrin");
    EXPECT_NE(header->Image_Thumbnail->GetSprite(), nullptr);
    const float label = SizeOf(bubble->Text_Content.Get()).Y;
    // Row and background grow with the label by fixed margins. A label 50 high gives a background
    // of 110 and a row of 150, which leaves 40 of the row outside the background. A change to the
    // bubble's padding has to keep both sums in step.
    EXPECT_FLOAT_EQ(chat->chatData[1].HEIGHT, label + 100);
    EXPECT_FLOAT_EQ(SizeOf(bubble->Image_Background.Get()).X, SizeOf(bubble->Text_Content.Get()).X + 80);
    EXPECT_FLOAT_EQ(SizeOf(bubble->Image_Background.Get()).Y, label + 60);
}

TEST_F(StoryTest, BubblesFitShortTextsAndWrapLongOnes) {
    Node(101, NodeType::NormalDialogue, 102, 0, "mirel", NodePos::Left, "OK");
    Node(102, NodeType::NormalDialogue, 0, 0, "mirel", NodePos::Left,
         "I found the door at the end of the corridor open. Nobody has used it in years, and yet the hinges were oiled.");
    StartAt(101);
    RunUntilLines(3);
    ui.Step();
    auto* shortOne = dynamic_cast<NormalChatCellView*>(chat->Scroller->VisibleCell(1));
    auto* longOne = dynamic_cast<NormalChatCellView*>(chat->Scroller->VisibleCell(2));
    ASSERT_NE(shortOne, nullptr);
    ASSERT_NE(longOne, nullptr);
    EXPECT_LT(SizeOf(shortOne->Text_Content.Get()).X, shortOne->MaxWidthSize / 2);
    EXPECT_FLOAT_EQ(SizeOf(longOne->Text_Content.Get()).X, longOne->MaxWidthSize);
    EXPECT_GT(chat->chatData[2].HEIGHT, chat->chatData[1].HEIGHT + 40);
}

// A monologue's text appears in the popup card, so its two lines take no room in the list. They
// still stay in chatData and still get cells, which keeps the indexes of the data and the list
// equal.
TEST_F(StoryTest, AMonologueLeavesTwoBlankLinesInTheChat) {
    Node(101, NodeType::Monologue, 0, 0);
    StartAt(101);
    RunUntilLines(2);
    ui.Step();
    ASSERT_EQ(chat->chatData.size(), 2u);
    EXPECT_TRUE(chat->chatData[0].ISNAMENODE);
    EXPECT_EQ(chat->chatData[0].HEIGHT, 0);
    EXPECT_EQ(chat->chatData[1].HEIGHT, 0);
    EXPECT_EQ(chat->Scroller->VisibleCell(0)->Origin(), chat->Prefabs[3].Get());
}

// Only the first slash separates the answers, so a/b/c keeps its second slash in b/c, and a text
// without one leaves the second answer empty. A semicolon is a wanted line break, while raw
// carriage returns and line feeds are dropped. The dropping has to come before the semicolons are
// replaced, or the wanted breaks would go too.
TEST_F(StoryTest, ChoiceTextsSplitIntoTwoAnswers) {
    struct Case {
        std::string Text, First, Second;
    };
    const std::vector<Case> cases = {
        {"Open it/Leave it", "Open it", "Leave it"},
        {"Open;it now/Leave", "Open\nit now", "Leave"},
        {"Open\n it/Le\r\nave", "Open it", "Leave"},
        {"No second answer", "No second answer", ""},
        {"a/b/c", "a", "b/c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SelectChatCellView::SplitAnswers(c.Text), std::make_pair(c.First, c.Second)) << c.Text;
    }
}

TEST_F(StoryTest, TappingAnAnswerDisablesBothAndAnswersOnce) {
    ChatData& choice = Node(101, NodeType::Selection, 0, 0, "", NodePos::Right, "Open;the door/Leave");
    choice.Sel01_NextIndex_Suc = choice.Sel01_NextIndex_Fail = 102;
    choice.Sel02_NextIndex_Suc = choice.Sel02_NextIndex_Fail = 103;
    Triples(choice, {{Par::Event, Cmd::Add, "1"}});
    Node(102, NodeType::NormalDialogue, 0, 2.0f);
    Node(103, NodeType::NormalDialogue, 0, 2.0f);
    StartAt(101);
    RunUntilLines(1);
    ui.Step();
    auto* cell = dynamic_cast<SelectChatCellView*>(chat->Scroller->VisibleCell(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Text_Content01->GetText(), "Open\nthe door");
    EXPECT_EQ(cell->Text_Content02->GetText(), "Leave");
    const float b1 = SizeOf(cell->Button_Adopt01.Get()).Y;
    const float b2 = SizeOf(cell->Button_Adopt02.Get()).Y;
    EXPECT_GT(b1, b2) << "the first answer has two lines";
    // A choice row is both buttons plus a fixed 150: with buttons of 120 and 80 it would be 350
    // high.
    EXPECT_FLOAT_EQ(chat->chatData[0].HEIGHT, b1 + 150 + b2);
    cell->Button_Adopt01->Press();
    EXPECT_FALSE(cell->Button_Adopt01->IsInteractable());
    EXPECT_FALSE(cell->Button_Adopt02->IsInteractable());
    // Two more presses on disabled buttons, one on each answer. If the last one counted, the
    // current node would be 103 instead of 102.
    cell->Button_Adopt01->Press();
    cell->Button_Adopt02->Press();
    EXPECT_EQ(GameData::Data_ID(), 102);
    // Node 102 has a delay of 2 s, but the message after an answer skips it, so a limit of 0.1 s
    // is enough. The two lines are its name line and its message; the choice's own line is gone.
    RunUntilLines(2, 0.1);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-102, 102}));
}

TEST_F(StoryTest, PicturesOpenFullScreenButAchievementsDoNot) {
    Node(101, NodeType::Image, 102, 0, "mirel", NodePos::Left, "fog_window");
    Node(102, NodeType::Artifact, 0, 0, "mirel", NodePos::Right, "ach_bell_ringer");
    StartAt(101);
    // Three lines for two nodes: the speaker stays the same, and a change of side alone doesn't
    // bring a new name line.
    RunUntilLines(3);
    ui.Step();
    auto* picture = dynamic_cast<ImageChatCellView*>(chat->Scroller->VisibleCell(1));
    auto* artifact = dynamic_cast<ImageChatCellView*>(chat->Scroller->VisibleCell(2));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(chat->chatData[1].HEIGHT, 680);
    EXPECT_EQ(chat->chatData[2].HEIGHT, 480);
    EXPECT_NE(picture->Image_Content->GetSprite(), nullptr);
    EXPECT_NE(artifact->Image_Content->GetSprite(), nullptr);
    EXPECT_EQ(artifact->Origin(), chat->Prefabs[2].Get());
    picture->Button_ShowContent->Press();
    EXPECT_EQ(imagesShown, 1);
    EXPECT_FALSE(artifact->Button_ShowContent->IsInteractable());
    // Not pressable, yet drawn as brightly as any picture.
    ui.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(artifact->Image_Content->DrawnColor().A, 1);
    EXPECT_FLOAT_EQ(artifact->Image_Content->DrawnColor().R, 1);
}

TEST_F(StoryTest, ALongMonologueMakesTheLabelTallerInAFixedCard) {
    Node(101, NodeType::Monologue, 0, 0, "mirel", NodePos::Left, "Short.");
    Node(102, NodeType::Monologue, 0, 0, "mirel", NodePos::Left,
         "It had been raining for three days, and every time the bell rang I told myself it was the wind. "
         "It was never the wind.");
    ASSERT_NE(MakeChat(), nullptr);
    auto* popup = MonologPopupUIController::Instance.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    popup->ShowContent(101);
    const float shortHeight = SizeOf(popup->Text_Content.Get()).Y;
    popup->ShowContent(102);
    // The same popup is reused, so the label has to be measured again on each call. Its width
    // stays at 700 and the card at 820 by 820; only the label's height follows the text.
    EXPECT_GT(SizeOf(popup->Text_Content.Get()).Y, shortHeight);
    EXPECT_EQ(SizeOf(popup->Text_Content.Get()).X, 700);
    EXPECT_EQ(popup->RectTransform->Size(), (engine::Vector2{820, 820}));
    EXPECT_NE(popup->Image_Thumbnail->GetSprite(), nullptr);
}

TEST_F(StoryTest, TheSkipButtonEndsTheMonologueWait) {
    Node(101, NodeType::Monologue, 0, 0);
    StartAt(101);
    while (!MonologShown() && Now() < 2) ui.Step();
    // One second into the card's three, so about two more would pass without the button. The bound
    // of two frames below can only be met if the press itself ends the wait.
    ui.StepSeconds(1);
    MonologPopupUIController::Instance->Button_Skip->Press();
    const double pressed = Now();
    RunUntilLines(2);
    EXPECT_LE(Now() - pressed, 2 * Frame);
}

class ChatScrollTest : public StoryTest {
protected:
    // A long conversation of count messages, shown to the end.
    void LongChat(int count) {
        // Ids run upwards from 1000 and each node points to the next; the last one gets 0, which
        // ends the walk. Speakers alternate so that every message starts a new run and brings its
        // own name line.
        for (int i = 0; i < count; ++i) Node(1000 + i, NodeType::NormalDialogue, i + 1 < count ? 1001 + i : 0, 0, i % 2 ? "mirel" : "ostrin");
        StartAt(1000);
        // Two lines per message: 30 messages make 60 lines. With a delay of 0 each message still
        // waits half a second, about 15 s in all, so the limit is set far above that.
        RunUntilLines(static_cast<std::size_t>(2 * count), 120);
        ui.Step();
    }
};

TEST_F(ChatScrollTest, TheNewestLineScrollsIntoViewAtTheEnd) {
    LongChat(30);
    engine::ListView& list = *chat->Scroller;
    EXPECT_GT(list.ScrollSize(), 2100);
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 1);
    EXPECT_NE(list.VisibleCell(static_cast<int>(chat->chatData.size()) - 1), nullptr);
    // Every line was measured: the content is the sum of the heights.
    for (const auto& line : chat->chatData) EXPECT_GT(line.HEIGHT, 0);
}

TEST_F(ChatScrollTest, AReaderWhoScrolledBackStaysWhereTheyAre) {
    LongChat(30);
    engine::ListView& list = *chat->Scroller;
    list.SetScrollPosition(list.ScrollSize() * 0.3f);
    const float position = list.ScrollPosition();
    // Each new line measures only itself, and the cells the reader sees stay bound.
    std::vector<engine::ListCell*> shown;
    for (std::int32_t id : {2000, 2001, 2002}) {
        Node(id, NodeType::SystemMessage, 0, 0);
        GameData::Data_ID(id);
        // Passing true shows the node without its wait: one frame is enough, where even a delay of
        // 0 would take half a second. The node has no successor and a system message brings no
        // name line, so one call adds exactly one line.
        chat->StartAddChatData(true);
        ui.Step();
        EXPECT_EQ(chat->chatData.back().ID, id);
        EXPECT_GT(chat->chatData.back().HEIGHT, 0) << "the new line was measured";
        EXPECT_NEAR(list.ScrollPosition(), position, 1);
        EXPECT_EQ(list.VisibleCell(static_cast<int>(chat->chatData.size()) - 1), nullptr);
        // The first pass has no earlier snapshot to compare with. From then on the pointers have
        // to match, so a rebuild of the visible cells fails the test even if they look the same.
        if (id > 2000) {
            EXPECT_EQ(list.VisibleCells(), shown) << "line " << id;
        }
        shown = list.VisibleCells();
    }
}

TEST_F(ChatScrollTest, AConversationRestoredWithoutHeightsIsMeasuredWithoutACellPerLine) {
    // Old saves and the legacy conversion keep no heights: the tab measures every line
    // once, as binding would, but the list makes cells only for the lines in view.
    LongChat(60);
    const std::vector<GameChatData::Data> measured = chat->chatData;
    engine.Destroy(chat->GetGameObject());
    ui.Step();
    std::vector<GameChatData::Data> saved = measured;
    for (GameChatData::Data& line : saved) line.HEIGHT = 0;
    ASSERT_TRUE(GameData::SaveData_ChatData(0, saved));
    ASSERT_NE(MakeChat(), nullptr);
    ui.Step();
    ASSERT_EQ(chat->chatData.size(), measured.size());
    // Heights measured on loading have to equal those measured while the story ran, or a restored
    // conversation would be laid out differently.
    for (std::size_t i = 0; i < measured.size(); ++i) EXPECT_FLOAT_EQ(chat->chatData[i].HEIGHT, measured[i].HEIGHT) << "line " << i;
    engine::ListView& list = *chat->Scroller;
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 1);
    const auto shown = static_cast<int>(list.VisibleCells().size());
    EXPECT_LE(list.MadeCellCount(), shown + 2) << "cells for lines out of view";
    // The measuring cells are gone with the frame: the container holds the list's cells only.
    EXPECT_EQ(static_cast<int>(list.Container().GetGameObject().ChildCount()), list.MadeCellCount());
}

TEST_F(ChatScrollTest, AnAnsweredChoiceLeavesTheListAtOnce) {
    // The answer leads through a blank node to a message 3 s later: for those seconds
    // the conversation ends one line earlier than when the choice was bound.
    LongChat(12);
    // Twelve messages make 24 lines, so the choice gets index 24 and the count has to fall back to
    // 24 after the answer.
    const std::size_t kept = chat->chatData.size();
    ChatData& choice = Node(2000, NodeType::Selection, 0, 0, "", NodePos::Right, "A/B");
    choice.Sel01_NextIndex_Suc = choice.Sel01_NextIndex_Fail = 2001;
    Node(2001, NodeType::Blank, 2002);
    Node(2002, NodeType::NormalDialogue, 0, 3.0f);
    GameData::Data_ID(2000);
    chat->StartAddChatData(true);
    ui.Step();
    engine::ListView& list = *chat->Scroller;
    auto* cell = dynamic_cast<SelectChatCellView*>(list.VisibleCell(static_cast<int>(kept)));
    ASSERT_NE(cell, nullptr);
    cell->Button_Adopt01->Press();
    ASSERT_EQ(chat->chatData.size(), kept);
    auto noChoiceShown = [&] {
        for (engine::ListCell* shown : list.VisibleCells()) {
            if (dynamic_cast<SelectChatCellView*>(shown)) return false;
        }
        return true;
    };
    EXPECT_EQ(list.NumberOfCells(), static_cast<int>(kept));
    EXPECT_TRUE(noChoiceShown());
    // Scrolling away and back binds the end of the list again.
    list.SetScrollPosition(0);
    ui.Step();
    list.SetScrollPosition(list.ScrollSize());
    ui.Step();
    EXPECT_TRUE(noChoiceShown());
    EXPECT_NE(list.VisibleCell(static_cast<int>(kept) - 1), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "asks for line")) << "no index past the end";
    EXPECT_EQ(chat->chatData.size(), kept) << "the message is still waiting its delay";
    RunUntilLines(kept + 1, 5);
    EXPECT_EQ(chat->chatData.back().ID, 2002);
}

TEST_F(StoryTest, AnIndexOutsideTheConversationBindsNothing) {
    Node(101, NodeType::NormalDialogue, 0);
    StartAt(101);
    RunUntilLines(2);
    engine::ListView& list = *chat->Scroller;
    const int count = static_cast<int>(chat->chatData.size());
    // With two lines these are 2, 5 and -1: the first index past the end, one further out and one
    // below the start.
    for (int index : {count, count + 3, -1}) {
        log.Clear();
        EXPECT_EQ(chat->GetCellViewSize(list, index), 0) << index;
        EXPECT_EQ(chat->GetCellView(list, index, 0), nullptr) << index;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(index))) << index;
    }
    // The count, 13, is one past the last template index and so can't be mistaken for a real
    // template.
    constexpr std::size_t none = ChatViewUIController::CellTemplateCount;
    EXPECT_EQ(ChatViewUIController::CellTemplateFor(chat->chatData, chat->chatData.size()), none);
    EXPECT_EQ(ChatViewUIController::CellTemplateFor({}, 0), none);
}

TEST_F(StoryTest, AChoiceRightAfterAChoiceKeepsItsAnswersEnabled) {
    // Answering may rebind the tapped cell for the next choice at once; that choice's
    // answers must not be disabled by the tap on the previous one.
    ChatData& first = Node(101, NodeType::Selection, 0, 0, "", NodePos::Right, "A/B");
    first.Sel01_NextIndex_Suc = first.Sel01_NextIndex_Fail = 102;
    ChatData& second = Node(102, NodeType::Selection, 0, 3.0f, "", NodePos::Right, "C/D");
    second.Sel01_NextIndex_Suc = second.Sel01_NextIndex_Fail = 103;
    Node(103, NodeType::NormalDialogue, 0);
    StartAt(101);
    RunUntilLines(1);
    ui.Step();
    auto* cell = dynamic_cast<SelectChatCellView*>(chat->Scroller->VisibleCell(0));
    ASSERT_NE(cell, nullptr);
    // Disabling the buttons has to happen before the answer is passed on. Done afterwards, it
    // could hit buttons already bound to C and D.
    cell->Button_Adopt01->Press();
    ui.Step();
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{102}));
    auto* next = dynamic_cast<SelectChatCellView*>(chat->Scroller->VisibleCell(0));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Text_Content01->GetText(), "C");
    EXPECT_TRUE(next->Button_Adopt01->IsInteractable());
    EXPECT_TRUE(next->Button_Adopt02->IsInteractable());
}

}  // namespace
}  // namespace quorvel::testing
