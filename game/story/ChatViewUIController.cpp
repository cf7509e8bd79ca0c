// The story engine's walk: showing a node, waiting, passing on, answers, name lines,
// the lines to save, taps.

#include "game/story/ChatViewUIController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/story/AnimationPopupUIController.h"
#include "game/story/MonologPopupUIController.h"
#include "game/tables/Table.h"

namespace quorvel {

namespace {

using NodeType = TagManager::Table::Tag::NodeType;

// The text speed; a speed that is not positive (an unset preference) counts as 1 so
// that waits stay finite.
float TextSpeed() {
    const float speed = UserData::GameSpeed();
    return speed > 0 ? speed : 1.f;
}

}  // namespace

void ChatViewUIController::StartAddChatData(bool skipDelay) { StartRoutine(AddChatData(skipDelay)); }

engine::Routine ChatViewUIController::TimedWait(float length) {
    Timer_Original = length;
    Timer = 0;
    while (Timer < Timer_Original) {
        Timer += static_cast<float>(GetEngine().GetTime().DeltaTime);
        co_await engine::WaitForFrame{};
    }
}

engine::Routine ChatViewUIController::AddChatData(bool skipDelay) {
    bAddChatDataFactor = false;
    const std::int32_t id = GameData::Data_ID();
    if (id == 0) {
        stopped_ = true;
        co_return;
    }
    if (deadEndChoice_ != 0) {
        if (deadEndChoice_ == id) {
            engine::Debug::LogWarning(engine::Str("The story stays stopped at choice ", id, ": its answer led to no node"));
            halted_ = true;
            co_return;
        }
        deadEndChoice_ = 0;
    }
    const ChatData* node = Table::ChatData.Find(id);
    if (!node) {
        engine::Debug::LogError(engine::Str("The story stops: node ", id, " is missing"));
        halted_ = true;
        co_return;
    }
    const NodeType type = node->NodeType;
    if (MonologPopupUIController* monolog = MonologPopupUIController::Instance.Get(); monolog && monolog->IsShown()) {
        if (type == NodeType::Monologue) {
            skipDelay = true;
        } else {
            monolog->GetGameObject().SetActive(false);
        }
    }
    if (AnimationPopupUIController* animation = AnimationPopupUIController::Instance.Get(); animation && animation->IsShown()) {
        if (type == NodeType::Action) {
            skipDelay = true;
        } else {
            animation->GetGameObject().SetActive(false);
        }
    }
    if (!skipDelay) co_await TimedWait(std::max(0.5f, node->Delay / TextSpeed()));

    switch (type) {
        case NodeType::Action:
            if (auto* animation = AnimationPopupUIController::Instance.Get()) animation->ShowContent(id);
            co_await engine::WaitForSeconds{1.5};
            break;
        case NodeType::Blank:
            Continue();
            co_return;
        case NodeType::Monologue:
            if (auto* monolog = MonologPopupUIController::Instance.Get()) monolog->ShowContent(id);
            co_await TimedWait(3.f / TextSpeed());
            break;
        default: break;
    }
    if (CheckNameNodeRequired()) {
        chatData.emplace_back(id, true);
        if (LineAppended) LineAppended(chatData.back());
    }
    chatData.emplace_back(id, false);
    if (LineAppended) LineAppended(chatData.back());
    bAddChatDataFactor = true;
    ResizeScroller();
    Continue();
}

void ChatViewUIController::Continue() {
    const std::int32_t id = GameData::Data_ID();
    const ChatData* node = Table::ChatData.Find(id);
    if (!node) {
        engine::Debug::LogError(engine::Str("The story stops: node ", id, " is missing"));
        halted_ = true;
        return;
    }
    if (node->NodeType == NodeType::Selection) return;
    if (!ChatFocused()) {
        bContinueRequired = true;
        return;
    }
    bContinueRequired = false;
    halted_ = false;
    const bool ok = CheckConditionParams(0);
    const std::int32_t next = ok ? node->Sel01_NextIndex_Suc : node->Sel01_NextIndex_Fail;
    ExecuteCommandParams(0);
    if (halted_) {
        engine::Debug::LogError(engine::Str("The story stops at node ", id, ": bad story data"));
        return;
    }
    if (next != 0) {
        MoveTo(next, false);
    } else {
        stopped_ = true;
    }
}

void ChatViewUIController::OnAdoptAction(std::int32_t index) {
    if (index != 1 && index != 2) return;
    const std::int32_t id = GameData::Data_ID();
    const ChatData* node = Table::ChatData.Find(id);
    if (!node || node->NodeType != NodeType::Selection || chatData.empty() || chatData.back().ID != id) {
        engine::Debug::LogWarning(engine::Str("An answer came while node ", id, " is not a shown choice"));
        return;
    }
    chatData.pop_back();
    // The list still holds a cell for the removed line: reload before anything can
    // bind or scroll, even when the successor takes its time to come.
    ResizeScroller();
    halted_ = false;
    const bool ok = CheckConditionParams(index);
    ExecuteCommandParams(index);
    const std::int32_t next = index == 1 ? (ok ? node->Sel01_NextIndex_Suc : node->Sel01_NextIndex_Fail)
                                         : (ok ? node->Sel02_NextIndex_Suc : node->Sel02_NextIndex_Fail);
    if (halted_) {
        engine::Debug::LogError(engine::Str("The story stops at node ", id, ": bad story data"));
        return;
    }
    if (next != 0) {
        MoveTo(next, true);
        return;
    }
    bAddChatDataFactor = false;
    if (GameData::Data_ID() != id) {
        // A death, dream or ending screen moved the story to its own node and saved it.
        stopped_ = true;
        return;
    }
    // An answer that leads nowhere. Node 0 must not become the current node: the save
    // reads it as the first node, so the next start would replay the opening after
    // the kept conversation. The choice stays the current node, halted like any other
    // fault, and GetChatData keeps its line at the end of the saved conversation
    // (which a live choice never leaves there): Setup takes it back off, and the next
    // start stays stopped at the choice instead of asking it again.
    engine::Debug::LogError(engine::Str("The story stops at choice ", id, ": answer ", index, " leads to no node"));
    halted_ = true;
    deadEndChoice_ = id;
}

void ChatViewUIController::MoveTo(std::int32_t next, bool skipDelay) {
    if (!Table::ChatData.ContainsKey(next)) {
        engine::Debug::LogError(engine::Str("The story stops: node ", GameData::Data_ID(), " leads to missing node ", next));
        halted_ = true;
        return;
    }
    stopped_ = false;
    GameData::Data_ID(next);
    StartAddChatData(skipDelay);
}

bool ChatViewUIController::ChatFocused() const { return !Screens.IsChatFocused || Screens.IsChatFocused(); }

bool ChatViewUIController::CheckNameNodeRequired() const {
    const ChatData& node = Table::ChatData[GameData::Data_ID()];
    switch (node.NodeType) {
        case NodeType::Monologue:
        case NodeType::Image:
        case NodeType::NormalDialogue:
        case NodeType::Artifact: break;
        default: return false;
    }
    if (chatData.empty()) return true;
    const ChatData& previous = Table::ChatData[chatData.back().ID];
    if (previous.Thumbnail != node.Thumbnail) return true;
    switch (previous.NodeType) {
        case NodeType::Image:
        case NodeType::NormalDialogue:
        case NodeType::Artifact: return false;
        default: return true;
    }
}

std::vector<GameChatData::Data> ChatViewUIController::GetChatData() const {
    if (deadEndChoice_ != 0 && deadEndChoice_ == GameData::Data_ID()) {
        std::vector<GameChatData::Data> lines = chatData;
        lines.emplace_back(deadEndChoice_, false);
        return lines;
    }
    if (!bAddChatDataFactor) return chatData;
    std::vector<GameChatData::Data> lines;
    lines.reserve(chatData.size());
    const std::int32_t current = GameData::Data_ID();
    for (const auto& line : chatData) {
        if (line.ID != current) lines.push_back(line);
    }
    return lines;
}

void ChatViewUIController::Skip() {
    if (Timer > 0.5f) Timer = Timer_Original;
}

void ChatViewUIController::OnPointerClick(engine::PointerEventData&) { Skip(); }

void ChatViewUIController::OnComponentEnable() {
    if (bContinueRequired) Continue();
}

}  // namespace quorvel
