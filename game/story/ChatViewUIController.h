#pragma once
// The chat tab of the game scene: the story engine that walks the story graph one node
// at a time, and the delegate of the recycling list that shows the running
// conversation.
//
// For each node the engine waits the node's delay divided by the text speed (at least
// 0.5 s), appends the node's line (after a speaker-name line where a new run of one
// speaker begins; monologues and animations also open their popup), then passes on:
// tests the node's triples, executes them and moves to a successor. A choice waits for
// OnAdoptAction. A pass-on that falls due while the chat tab is not the focused tab
// waits for OnComponentEnable.
//
// What the engine needs of the game scene and the story screens comes through the
// callbacks of Screens (StoryScreens.h), which the game scene sets.
//
// Story data faults (a missing node, death or dream, a value text that must be a
// number and is not) are logged and stop the story at the node; StoryHalted() tells.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ListView.h"
#include "game/core/UITabViewUIController.h"
#include "game/state/GameChatData.h"
#include "game/story/ChatCellView.h"
#include "game/story/StoryScreens.h"
#include "game/story/StoryRules.h"

namespace quorvel {

class ChatViewUIController : public UITabViewUIController,
                             public engine::IListViewDelegate,
                             public engine::IPointerClickHandler {
public:
    // The live chat tab; set by Setup.
    static inline engine::Ref<ChatViewUIController> Instance;
    // The game scene's and the screens' side of the engine; set by the game scene.
    static inline StoryScreens Screens;

    // Resource folder searched for the chat cell templates.
    static constexpr const char* CellTemplateFolder = "Prefabs";
    // Number of chat cell templates the view picks from by position.
    static constexpr std::size_t CellTemplateCount = 13;

    // The running conversation, one entry per shown line.
    std::vector<GameChatData::Data> chatData;
    // True once the current node's lines have been appended.
    bool bAddChatDataFactor = false;
    // A pass-on fell due while the chat tab was not focused.
    bool bContinueRequired = false;
    // Length of the current timed wait, and the time elapsed in it (seconds).
    float Timer_Original = 0;
    float Timer = 0;

    // The chat list; this controller is its delegate.
    engine::Ref<engine::ListView> Scroller;
    // The chat cell templates, by position (see CellTemplateFor).
    std::vector<engine::Ref<ChatCellView>> Prefabs;
    // The cell view returned last.
    engine::Ref<ChatCellView> cellView;

    // Becomes Instance, loads the saved conversation (slot 0; a choice at its end is an
    // answer that led nowhere: taken off, and the story stays stopped at it), collects
    // and sets up the cell templates, sets up the two popups below it (inactive ones
    // included), becomes the delegate of the list below it, shows the conversation,
    // moves to (0, 0).
    void Setup() override;
    // Shows the current node (routine; start it on this controller, or call
    // StartAddChatData). skipDelay: no delay before the node.
    engine::Routine AddChatData(bool skipDelay);
    // Starts AddChatData on this controller.
    void StartAddChatData(bool skipDelay);
    // Passes on from the current node (nothing at a choice; waits for the focus).
    void Continue();
    // Takes answer 1 or 2 of the current choice: removes its line and reloads the list.
    // Any other index, or a call while the current node is not a choice shown as the
    // last line, changes nothing. An answer whose successor is 0 and that opened no
    // screen is a story fault: the story stops at the choice (logged, StoryHalted).
    void OnAdoptAction(std::int32_t index);
    // Tests the triples of the type: 0 all four, 1 triples 1 and 2, 2 triples 3 and 4,
    // any other none (true).
    bool CheckConditionParams(std::int32_t checkType);
    bool CheckConditionParam(std::int32_t commandParam, std::int32_t targetParamm, std::string_view valueParam);
    // Executes the triples of the type, in order (as CheckConditionParams).
    void ExecuteCommandParams(std::int32_t excuteType);
    void ExecuteCommandParam(std::int32_t commandParam, std::int32_t targetParam, std::string_view valueParam);
    // Whether the current node's line needs a speaker-name line before it.
    bool CheckNameNodeRequired() const;
    // The lines to save: the whole conversation while the current node is being added,
    // else the conversation without the current node's lines (it is shown again on
    // resume). Stopped at a choice whose answer led nowhere: the conversation followed
    // by that choice's line, which tells the next Setup to stay stopped there.
    std::vector<GameChatData::Data> GetChatData() const;
    // Ends the running timed wait at its next test, once it has run 0.5 s.
    void Skip();
    // A tap anywhere on the chat tab: Skip.
    void OnPointerClick(engine::PointerEventData& data) override;
    // Runs the pass-on that waited for the focus.
    void OnComponentEnable() override;
    // Reloads the list after lines were added: to the newest line when the view is at
    // (or near) the end or the conversation is short, else keeping the reading position.
    void ResizeScroller();
    // Whether a story data fault stopped the story.
    bool StoryHalted() const { return halted_; }
    // Whether the story reached a node with no successor (0), or a fault stopped it.
    bool StoryStopped() const { return stopped_ || halted_; }

    // Observers, for tools that follow the story: run for every line appended to the
    // conversation (name lines included), after it was appended. Empty: nothing.
    std::function<void(const GameChatData::Data& line)> LineAppended;

    // The template position of a conversation entry: 0 animation (chat log only),
    // 1/2 achievement picture left/right, 3 blank, 4/5 picture left/right, 6 monologue
    // text (chat log only), 7/8 speaker header left/right, 9/10 bubble left/right,
    // 11 choice, 12 system line. A name line before a monologue is blank. An index
    // outside lines gives CellTemplateCount (logged).
    static std::size_t CellTemplateFor(const std::vector<GameChatData::Data>& lines, std::size_t dataIndex);
    // The chat cell templates of CellTemplateFolder in the order the engine lists them,
    // each made once as a live inactive tree and set up (the chat log uses them too).
    static std::vector<engine::Ref<ChatCellView>> LoadChatCellTemplates(engine::Engine& engine);

    int GetNumberOfCells(engine::ListView& scroller) override;
    float GetCellViewSize(engine::ListView& scroller, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& scroller, int dataIndex, int cellIndex) override;

    void OnDestroy() override;

private:
    engine::Routine TimedWait(float length);
    void CarryOut(const StoryEffect& effect);
    void ShowDeath(std::int32_t id);
    void ShowDream(std::int32_t id);
    void ShowEnd(std::int32_t id);
    // Saves the closed chapter (and with gameComplete the completion flag) in one commit.
    void CloseChapter(bool gameComplete);
    bool ChatFocused() const;
    // Moves to next (0 stops the story; a missing node is logged and stops it too) and
    // starts showing it.
    void MoveTo(std::int32_t next, bool skipDelay);
    void LoadCellTemplates();
    // Measures the lines from measuredLines_ on that have no height yet, with one cell
    // per template instead of the list's cells.
    void MeasureMissingHeights();
    // Takes the line of a choice answered into no node off the end of the loaded
    // conversation and remembers the choice.
    void TakeDeadEndChoice();
    // The line at a list index, or nullptr (logged) when the index is outside the
    // conversation.
    GameChatData::Data* LineAt(int dataIndex);

    bool halted_ = false;
    bool stopped_ = false;
    // The choice whose answer led to no node, while the story is stopped at it; 0 else.
    std::int32_t deadEndChoice_ = 0;
    // Lines before this one have a height (or were measured to none, as blank lines are).
    std::size_t measuredLines_ = 0;
};

}  // namespace quorvel
