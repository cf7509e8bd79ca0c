/*
 * Shows the chat of one route again as a scrolling list, read either from the save or from the
 * older legacy format. Opening the log creates a delegate that loads the lines and the cell
 * templates, measures every line, and only then lets the list load. From there the list asks the
 * delegate for the line count, heights and cells, and the delegate picks a template by line type
 * and side. The view owns the delegate while the list keeps only a plain pointer to it, so the
 * list must be detached before the delegate is replaced or destroyed.
 */
#include "game/progress_views/ChatLogViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RootUIController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/localisation/ChapterName.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/state/GameData.h"
#include "game/story/ChatCellMeasurer.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

using NodeType = TagManager::Table::Tag::NodeType;

// The result is added to the index of a left-hand template to reach its right-hand twin. A node
// missing from the story is logged and counts as left.
std::size_t Side(std::int32_t node) {
    const ChatData* record = Table::ChatData.Find(node);
    if (!record) engine::Debug::LogWarning(engine::Str("ChatLogView: node ", node, " is not in the story"));
    return record && record->NodePosition == TagManager::Table::Tag::NodePos::Right ? 1 : 0;
}

// The cell of a line from its template, bound to the node; nullptr (logged) when the
// template or the line is missing. The cell writes the line's height.
engine::ListCell* BindCell(engine::ListView& list, int dataIndex,
                           const std::vector<engine::Ref<ChatCellView>>& prefabs, engine::Ref<ChatCellView>& cellView,
                           std::size_t position, std::int32_t node, float& height) {
    ChatCellView* cellTemplate = position < prefabs.size() ? prefabs[position].Get() : nullptr;
    if (!cellTemplate) {
        engine::Debug::LogError(engine::Str("ChatLogView: no chat cell template at position ", position, " for line ", dataIndex));
        return nullptr;
    }
    // If the list hands back a cell of another type, the cast gives null, and so do the remembered
    // cell and the result.
    auto* cell = dynamic_cast<ChatCellView*>(list.GetCellView(*cellTemplate));
    cellView = cell;
    // The height is a reference into the delegate's line, so binding a visible cell also refreshes
    // its stored height.
    if (cell) cell->SetData(node, height);
    return cell;
}

// Guards the index the list passes in before it is cast to an unsigned type; a negative one would
// otherwise become huge.
bool InRange(int dataIndex, std::size_t size) {
    if (dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < size) return true;
    engine::Debug::LogError(engine::Str("ChatLogView: the list asks for line ", dataIndex, " of ", size));
    return false;
}

// The two line formats name their fields differently; these overloads let one measuring template
// serve both.
std::int32_t NodeOf(const GameChatData::Data& line) { return line.ID; }
std::int32_t NodeOf(const GameChatData::OldData::Data& line) { return line.Index; }
float& HeightOf(GameChatData::Data& line) { return line.HEIGHT; }
float& HeightOf(GameChatData::OldData::Data& line) { return line.Height; }

// Binds every line of a delegate to a measuring cell of its template, which writes the
// line's height, so the list itself only ever makes the cells it shows. A line without
// its template is left as it is (the list logs it when the line comes into view).
template <typename Delegate>
void MeasureLines(engine::ListView& list, Delegate& delegate) {
    ChatCellMeasurer measurer(list.Container().GetGameObject(), delegate.Prefabs);
    // The loop variable must be a reference, as the heights have to land in the delegate's own
    // lines, where GetCellViewSize reads them.
    for (auto& line : delegate.chatData) measurer.Measure(Delegate::TemplateFor(line), NodeOf(line), HeightOf(line));
}

}  // namespace

// --- saved lines ---

ChatLogViewUIController::ScrollerDelegate_ChatData::ScrollerDelegate_ChatData(std::int32_t ID, engine::ListView& list)
    : scroller(&list),
      chatData(GameData::LoadData_ChatData(ID)),
      Prefabs(ChatViewUIController::LoadChatCellTemplates(list.GetEngine())) {}

// Picks an index into Prefabs, whose order must match these numbers. Pairs are left then right, so
// dialogue on the right is 9 + 1 = 10.
std::size_t ChatLogViewUIController::ScrollerDelegate_ChatData::TemplateFor(const GameChatData::Data& line) {
    const std::size_t side = Side(line.ID);
    // Tested before the node type, because a name line carries the id of a node that has a type of
    // its own.
    if (line.ISNAMENODE) return 7 + side;
    const ChatData* node = Table::ChatData.Find(line.ID);
    // A node missing from the table is treated as blank and gets template 3.
    switch (node ? node->NodeType : NodeType::Blank) {
        case NodeType::Monologue: return 6;
        case NodeType::SystemMessage: return 12;
        case NodeType::Image: return 4 + side;
        case NodeType::NormalDialogue: return 9 + side;
        case NodeType::Artifact: return 1 + side;
        case NodeType::Action: return 0;
        default: return 3;
    }
}

int ChatLogViewUIController::ScrollerDelegate_ChatData::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(chatData.size());
}

float ChatLogViewUIController::ScrollerDelegate_ChatData::GetCellViewSize(engine::ListView&, int dataIndex) {
    // An index out of range takes no space in the list.
    return InRange(dataIndex, chatData.size()) ? chatData[static_cast<std::size_t>(dataIndex)].HEIGHT : 0;
}

engine::ListCell* ChatLogViewUIController::ScrollerDelegate_ChatData::GetCellView(engine::ListView& list, int dataIndex, int) {
    if (!InRange(dataIndex, chatData.size())) return nullptr;
    GameChatData::Data& line = chatData[static_cast<std::size_t>(dataIndex)];
    return BindCell(list, dataIndex, Prefabs, cellView, TemplateFor(line), line.ID, line.HEIGHT);
}

// --- legacy lines ---

ChatLogViewUIController::ScrollerDelegate_OldChatData::ScrollerDelegate_OldChatData(std::int32_t ID, engine::ListView& list)
    : scroller(&list),
      chatData(GameData::LoadData_OldChatData(ID)),
      Prefabs(ChatViewUIController::LoadChatCellTemplates(list.GetEngine())) {
    engine::Debug::Log(engine::Str("ChatLogView: ", chatData.size()));
}

// Legacy lines carry their own type number, so the story table is asked only for the side. The
// indexes are those used for saved lines: type 6 on the right gives 1 + 1 = 2.
std::size_t ChatLogViewUIController::ScrollerDelegate_OldChatData::TemplateFor(const GameChatData::OldData::Data& line) {
    switch (line.Type) {
        case 0: return 6;
        case 2: return 12;
        case 4: return 4 + Side(line.Index);
        case 5: return 9 + Side(line.Index);
        case 6: return 1 + Side(line.Index);
        // Both types are drawn with the name templates, 7 on the left and 8 on the right.
        case 8:
        case 9: return 7 + Side(line.Index);
        default: return 3;
    }
}

int ChatLogViewUIController::ScrollerDelegate_OldChatData::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(chatData.size());
}

float ChatLogViewUIController::ScrollerDelegate_OldChatData::GetCellViewSize(engine::ListView&, int dataIndex) {
    return InRange(dataIndex, chatData.size()) ? chatData[static_cast<std::size_t>(dataIndex)].Height : 0;
}

engine::ListCell* ChatLogViewUIController::ScrollerDelegate_OldChatData::GetCellView(engine::ListView& list, int dataIndex, int) {
    if (!InRange(dataIndex, chatData.size())) return nullptr;
    GameChatData::OldData::Data& line = chatData[static_cast<std::size_t>(dataIndex)];
    return BindCell(list, dataIndex, Prefabs, cellView, TemplateFor(line), line.Index, line.Height);
}

// --- the view ---

void ChatLogViewUIController::Setup() {
    Instance = this;
    // The viewer asks through this function, which looks up the current log at each call; no log,
    // or a hidden one, counts as closed.
    ContentViewerUIController::IsChatLogOpen = [] {
        ChatLogViewUIController* log = Instance.Get();
        return log && log->GetGameObject().ActiveSelf();
    };
    // A picture in the log opens in the viewer also where no game scene set the chat up.
    if (!ChatViewUIController::Screens.ShowImage) {
        ChatViewUIController::Screens.ShowImage = [](std::shared_ptr<const engine::Sprite> picture) {
            if (ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get()) viewer->ShowImage(std::move(picture));
        };
    }
    if (engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject())) rect->SetAnchoredPosition({0, 0});
    ApplyGlobalFont(Text_Title.Get());
    if (Button_Close) Button_Close->OnClick.AddListener([this] { CloseUI(); });
    // A missing part is only logged; the code that uses the list, title or button tests for it
    // again.
    if (!Scroller || !Text_Title || !Button_Close) engine::Debug::LogError("ChatLogView: the template lacks a part", this);
    GetGameObject().SetActive(false);
}

void ChatLogViewUIController::ShowContent(std::int32_t ID) {
    GetGameObject().SetActive(true);
    // Route 1012 gives (1012 % 1000) / 10 = 1, so its title carries the label of chapter 1.
    if (Text_Title) Text_Title->SetText(ChapterTitle(RouteChapter(ID), StoryText(ID)));
    if (Scroller) {
        // The list may still point to the delegate of an earlier route, which the assignment to
        // delegate_ below destroys.
        Scroller->Delegate = nullptr;
        if (GameData::CheckChatDataFileExistsFromSave(ID)) {
            engine::Debug::Log(engine::Str("ChatLogView: Load Chat Data from the save (route ", ID, ")"));
            delegate_ = std::make_unique<ScrollerDelegate_ChatData>(ID, *Scroller);
        } else {
            engine::Debug::Log("ChatLogView: Load Chat Data from StandardAssets");
            delegate_ = std::make_unique<ScrollerDelegate_OldChatData>(ID, *Scroller);
        }
        // Set before ResizeScroller, whose reload makes the list use the new delegate.
        Scroller->Delegate = delegate_.get();
        ResizeScroller();
    }
    const int scene = engine::SceneManager::Of(GetEngine()).ActiveSceneIndex();
    if (scene == kStoryLobbyScene || scene == kStoryGameScene) {
        if (RootUIController* root = ActiveSceneRoot(GetEngine()); root && root->OnESCActionStack) {
            // The entry can outlive this view, so it holds a Ref and tests it before the call.
            // CloseUI does not touch the stack; run after the button has closed the log, the entry
            // returns false.
            engine::Ref<ChatLogViewUIController> self(this);
            root->OnESCActionStack->push([self] { return self && self->CloseUI(); });
        }
    }
}

void ChatLogViewUIController::ResizeScroller() {
    engine::ListView* list = Scroller.Get();
    if (!list) return;
    // The delegate has one of the two types, so at most one cast succeeds; with no delegate
    // nothing is measured. Measuring must come before the reload, or the list would lay out lines
    // with old heights.
    if (auto* saved = dynamic_cast<ScrollerDelegate_ChatData*>(delegate_.get())) MeasureLines(*list, *saved);
    if (auto* legacy = dynamic_cast<ScrollerDelegate_OldChatData*>(delegate_.get())) MeasureLines(*list, *legacy);
    list->ReloadData(0);
}

bool ChatLogViewUIController::CloseUI() {
    // False tells the caller that there was nothing to close.
    if (!GetGameObject().ActiveSelf()) return false;
    if (Scroller) {
        // The list is detached and reloaded while the delegate still exists, so it lets go of the
        // old lines before they are freed.
        Scroller->Delegate = nullptr;
        Scroller->ReloadData(0);
    }
    delegate_.reset();
    GetGameObject().SetActive(false);
    return true;
}

void ChatLogViewUIController::OnDestroy() {
    // The list may outlive this view, whose delegate dies with it. The comparison leaves alone a
    // delegate that someone else has set.
    if (Scroller && Scroller->Delegate == delegate_.get()) Scroller->Delegate = nullptr;
}

}  // namespace quorvel
