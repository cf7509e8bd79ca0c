// The chat tab's set-up and its recycling list: templates, cells and scrolling.

#include "game/story/ChatViewUIController.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GameData.h"
#include "game/story/ChatCellMeasurer.h"
#include "game/story/AnimationPopupUIController.h"
#include "game/story/MonologPopupUIController.h"
#include "game/tables/Table.h"

namespace quorvel {

namespace {

using NodeType = TagManager::Table::Tag::NodeType;

bool IsChatCellTemplate(const engine::Template& candidate) {
    static constexpr std::array<std::string_view, 7> kCellTypes = {
        "AnimationChatCellView", "ImageChatCellView", "BlankChatCellView", "NormalChatCellView",
        "NameChatCellView",      "SelectChatCellView", "SystemChatCellView"};
    const auto& components = candidate.Root().find("Components");
    if (components == candidate.Root().end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        auto type = component.find("Type");
        if (type == component.end() || !type->is_string()) continue;
        const std::string& name = type->get_ref<const std::string&>();
        if (std::find(kCellTypes.begin(), kCellTypes.end(), name) != kCellTypes.end()) return true;
    }
    return false;
}

}  // namespace

void ChatViewUIController::Setup() {
    UITabViewUIController::Setup();
    Instance = this;
    chatData = GameData::LoadData_ChatData(0);
    TakeDeadEndChoice();
    LoadCellTemplates();
    engine::GameObject& self = GetGameObject();
    if (auto* monolog = self.GetComponentInChildren<MonologPopupUIController>(engine::IncludeInactive::Yes)) monolog->Setup();
    if (auto* animation = self.GetComponentInChildren<AnimationPopupUIController>(engine::IncludeInactive::Yes)) animation->Setup();
    Scroller = self.GetComponentInChildren<engine::ListView>();
    if (Scroller) {
        Scroller->Delegate = this;
    } else {
        engine::Debug::LogError("The chat tab has no list view");
    }
    ResizeScroller();
    if (engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition({0, 0});
}

void ChatViewUIController::TakeDeadEndChoice() {
    deadEndChoice_ = 0;
    if (chatData.empty() || chatData.back().ISNAMENODE) return;
    const ChatData* last = Table::ChatData.Find(chatData.back().ID);
    if (!last || last->NodeType != NodeType::Selection) return;
    // A saved conversation ends with a choice only when an answer of it led nowhere
    // (see OnAdoptAction): the line is not shown, the start stays stopped there.
    deadEndChoice_ = chatData.back().ID;
    chatData.pop_back();
}

std::vector<engine::Ref<ChatCellView>> ChatViewUIController::LoadChatCellTemplates(engine::Engine& engine) {
    std::vector<engine::Ref<ChatCellView>> cells;
    for (const auto& found : engine::Template::LoadAll(CellTemplateFolder)) {
        if (!IsChatCellTemplate(*found)) continue;
        auto* cell = engine::TemplateObject(engine, *found).GetComponent<ChatCellView>();
        if (!cell) {
            engine::Debug::LogError(engine::Str("Chat cell template without its cell: ", found->Path()));
            continue;
        }
        cell->Setup();
        cells.emplace_back(cell);
    }
    if (cells.size() != CellTemplateCount) {
        engine::Debug::LogError(engine::Str("Expected ", CellTemplateCount, " chat cell templates, found ", cells.size()));
    }
    return cells;
}

void ChatViewUIController::LoadCellTemplates() { Prefabs = LoadChatCellTemplates(GetEngine()); }

void ChatViewUIController::OnDestroy() {
    if (Scroller && Scroller->Delegate == this) Scroller->Delegate = nullptr;
}

void ChatViewUIController::MeasureMissingHeights() {
    engine::ListView* list = Scroller.Get();
    measuredLines_ = std::min(measuredLines_, chatData.size());
    if (!list || measuredLines_ == chatData.size()) return;
    std::optional<ChatCellMeasurer> measurer;
    for (std::size_t i = measuredLines_; i < chatData.size(); ++i) {
        GameChatData::Data& line = chatData[i];
        if (line.HEIGHT > 0) continue;
        if (!measurer) measurer.emplace(list->Container().GetGameObject(), Prefabs);
        measurer->Measure(CellTemplateFor(chatData, i), line.ID, line.HEIGHT);
    }
    measuredLines_ = chatData.size();
}

void ChatViewUIController::ResizeScroller() {
    engine::ListView* list = Scroller.Get();
    if (!list) return;
    const float p = list->NormalizedScrollPosition();
    const float contentHeight = list->Container().Size().Y;
    const int listed = list->NumberOfCells();
    const int lines = static_cast<int>(chatData.size());
    // Lines were appended or taken off the end: the lines listed before keep their
    // cells. A name line's cell depends on the line after it, so a name line left at
    // the end is bound again.
    int kept = std::min(listed, lines);
    if (kept > 0 && chatData[static_cast<std::size_t>(kept) - 1].ISNAMENODE) --kept;
    if (p >= 0.9f || contentHeight <= 2100) {
        // A conversation restored without heights is measured before the list sees it,
        // so the list binds only the lines in view.
        if (listed == 0) MeasureMissingHeights();
        if (listed > 0 && listed != lines) {
            list->UpdateData(kept, 1);
            return;
        }
        list->ReloadData(1);
        list->ReloadData(1);
        return;
    }
    // The player has scrolled back. Lines are only ever appended or removed at the end,
    // so the reader's distance from the start is what keeps the lines in view where
    // they were; reloading at p alone would move them by p times the height of the
    // lines that came or went. Every line's height is known (measured when it was
    // bound, saved with the conversation, or measured here), so only the new lines
    // are measured, whatever the length of the conversation.
    MeasureMissingHeights();
    if (listed > 0 && listed != lines) {
        list->UpdateDataAt(kept);
        return;
    }
    const float position = list->ScrollPosition();
    list->ReloadData(p);
    list->ReloadData(p);
    list->SetScrollPosition(position);
}

std::size_t ChatViewUIController::CellTemplateFor(const std::vector<GameChatData::Data>& lines, std::size_t dataIndex) {
    if (dataIndex >= lines.size()) {
        engine::Debug::LogError(engine::Str("No chat line ", dataIndex, " in a conversation of ", lines.size(), " lines"));
        return CellTemplateCount;
    }
    const GameChatData::Data& entry = lines[dataIndex];
    const ChatData& node = Table::ChatData[entry.ID];
    const std::size_t side = node.NodePosition == TagManager::Table::Tag::NodePos::Right ? 1 : 0;
    if (entry.ISNAMENODE) {
        const bool monologue = dataIndex + 1 < lines.size() &&
                               Table::ChatData[lines[dataIndex + 1].ID].NodeType == NodeType::Monologue;
        return monologue ? 3 : 7 + side;
    }
    switch (node.NodeType) {
        case NodeType::Selection: return 11;
        case NodeType::SystemMessage: return 12;
        case NodeType::Image: return 4 + side;
        case NodeType::NormalDialogue: return 9 + side;
        case NodeType::Artifact: return 1 + side;
        default: return 3;
    }
}

int ChatViewUIController::GetNumberOfCells(engine::ListView&) { return static_cast<int>(chatData.size()); }

GameChatData::Data* ChatViewUIController::LineAt(int dataIndex) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= chatData.size()) {
        engine::Debug::LogError(engine::Str("The chat list asks for line ", dataIndex, " of a conversation of ",
                                            chatData.size(), " lines"));
        return nullptr;
    }
    return &chatData[static_cast<std::size_t>(dataIndex)];
}

float ChatViewUIController::GetCellViewSize(engine::ListView&, int dataIndex) {
    const GameChatData::Data* entry = LineAt(dataIndex);
    return entry ? entry->HEIGHT : 0;
}

engine::ListCell* ChatViewUIController::GetCellView(engine::ListView& scroller, int dataIndex, int) {
    GameChatData::Data* entry = LineAt(dataIndex);
    if (!entry) return nullptr;
    const std::size_t position = CellTemplateFor(chatData, static_cast<std::size_t>(dataIndex));
    ChatCellView* cellTemplate = position < Prefabs.size() ? Prefabs[position].Get() : nullptr;
    if (!cellTemplate) {
        engine::Debug::LogError(engine::Str("No chat cell template at position ", position));
        return nullptr;
    }
    auto* cell = dynamic_cast<ChatCellView*>(scroller.GetCellView(*cellTemplate));
    cellView = cell;
    if (!cell) return nullptr;
    cell->SetData(entry->ID, entry->HEIGHT);
    return cell;
}

}  // namespace quorvel
