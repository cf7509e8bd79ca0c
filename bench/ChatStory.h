#pragma once
// The chat benchmarks' story and tab, shared by the desktop benchmarks (ChatBench.cpp)
// and the browser's bench page (bench/web/BenchPage.cpp): a short story through both
// speakers, a chat tab made as the game scene makes it on a 1080 × 1960 screen, and a
// long generated story the story engine steps through with the view (StoryLinesRun).

#include <cstdint>
#include <string>

#include "bench/BenchTables.h"
#include "bench/ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/StoryComponents.h"
#include "game/tables/Table.h"

namespace quorvel::bench {

// The story: a run of lines through both speakers (101 to 108, ending the story), the
// choice the resumed game waits at, and the line appended by ChatAppendLine.
inline constexpr std::int32_t kFirstNode = 101;
inline constexpr std::int32_t kChoice = 120;
inline constexpr std::int32_t kAppended = 121;

inline const ScratchFolder& TheFolder() {
    static const ScratchFolder folder("chatbench");
    return folder;
}

// A fresh progress store, English texts and the story in the tables.
inline void RegisterStory() {
    const ScratchFolder& folder = TheFolder();
    FreshGame(folder.Path, folder.Path / "config");
    RegisterStoryComponents();
    ChatViewUIController::Screens = {};
    ChatViewUIController::Screens.IsChatFocused = [] { return true; };

    Text(36, "Choose an answer");
    Text(900, "Mirel");
    Text(901, "Ostrin");
    const auto L = NodePos::Left;
    const auto R = NodePos::Right;
    Node(101, NodeType::NormalDialogue, 102, "mirel", L, "Are you awake?");
    Node(102, NodeType::NormalDialogue, 103, "mirel", L,
         "The bell in the tower rang again last night, three times, and nobody in the village admits to having "
         "climbed the stairs.");
    Node(103, NodeType::NormalDialogue, 104, "ostrin", R, "I heard it too. I thought it was the wind.");
    Node(104, NodeType::NormalDialogue, 105, "ostrin", R, "OK");
    Node(105, NodeType::SystemMessage, 106, "", L, "Mirel sent a picture.");
    Node(106, NodeType::Image, 107, "mirel", L, "fog_window");
    Node(107, NodeType::NormalDialogue, 108, "mirel", L, "Look at the window. Someone wiped the fog from the inside.");
    Node(108, NodeType::NormalDialogue, 0, "ostrin", R,
         "Then we go tonight, before the keeper locks the gate; bring the lantern and nothing that rattles.");
    Node(kChoice, NodeType::Selection, 0, "", R, "Go to the tower/Stay home");
    Node(kAppended, NodeType::NormalDialogue, 0, "mirel", L, "I will wait for you at the bridge after dark.");
}

inline void ClearStory() {
    ChatViewUIController::Screens = {};
    LanguageManager::Instance.reset();
    Table::ClearAll();
}

// A chat tab under a scaled canvas, made as the game scene makes it.
struct ChatTab {
    engine::UiHarness Ui{1080, 1960};
    ChatViewUIController* Chat = nullptr;

    ChatTab() {
        engine::Engine& engine = Ui.GetEngine();
        engine::GameObject& canvas = engine.CreateObject("SceneCanvas");
        engine::RectTransform::Ensure(canvas);
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1960});
        scaler.SetMatchWidthOrHeight(1);
        canvas.AddComponent<engine::Canvas>();
        ChatViewUIController::Screens.ScreenCanvas = [&canvas] { return &canvas; };
        engine::GameObject* tab = engine::Instantiate(engine, "Prefabs/UIViewController/UIViewport_Chat", &canvas);
        Chat = tab ? tab->GetComponent<ChatViewUIController>() : nullptr;
        if (Chat) Chat->Setup();
    }
    ~ChatTab() { ChatViewUIController::Screens.ScreenCanvas = nullptr; }

    // Steps frames until the conversation holds count lines, for at most 60 s of game time.
    bool RunUntilLines(std::size_t count) {
        for (int frame = 0; frame < 60 * 60 && Chat->chatData.size() < count; ++frame) Ui.Step();
        return Chat->chatData.size() == count;
    }
};

// A story of count nodes from kStoryStart: lines by both speakers with texts of their
// own, every tenth node a choice whose answers both go on.
inline constexpr std::int32_t kStoryStart = 200000;
inline constexpr std::int32_t kStoryNodes = 20000;

inline void RegisterLongStory() {
    static constexpr const char* kWords[] = {"the", "bell", "rang", "again", "over", "harbour", "tonight",
                                             "nobody", "climbed", "stairs", "lantern", "gate", "wind", "fog"};
    for (std::int32_t i = 0; i < kStoryNodes; ++i) {
        const std::int32_t id = kStoryStart + i;
        const std::int32_t next = i + 1 < kStoryNodes ? id + 1 : 0;
        std::string text = "Line " + std::to_string(i);
        for (int w = 0; w < 3 + i % 17; ++w) text += std::string(" ") + kWords[(i * 7 + w * 3) % 14];
        if (i % 10 == 9) {
            Node(id, NodeType::Selection, next, "", NodePos::Right, text + "/" + std::to_string(i) + " no");
        } else {
            const bool right = i % 3 == 2;
            Node(id, NodeType::NormalDialogue, next, right ? "ostrin" : "mirel", right ? NodePos::Right : NodePos::Left,
                 text + ".");
        }
    }
}


// The story engine stepping through the long story with the view, one node per frame (a
// frame a little longer than the shortest wait), answering each choice at once. Lines()
// counts the chat lines shown. Made after RegisterStory and RegisterLongStory.
class StoryLinesRun {
public:
    StoryLinesRun() {
        GameData::SaveData_ChatData(0, {});
        GameData::Data_ID(kStoryStart);
        if (!tab_.Chat) return;
        tab_.Chat->LineAppended = [this](const GameChatData::Data& line) { lines_ += line.ISNAMENODE ? 0 : 1; };
        tab_.Chat->StartAddChatData(false);
    }
    ~StoryLinesRun() {
        if (tab_.Chat) tab_.Chat->LineAppended = nullptr;
    }
    StoryLinesRun(const StoryLinesRun&) = delete;
    StoryLinesRun& operator=(const StoryLinesRun&) = delete;

    // Whether the chat tab's template was there.
    bool Ready() const { return tab_.Chat != nullptr; }
    void Frame() {
        ChatViewUIController& chat = *tab_.Chat;
        tab_.Ui.Step(1, 0.51);
        const std::int32_t current = GameData::Data_ID();
        if (!chat.chatData.empty() && chat.chatData.back().ID == current &&
            Table::ChatData[current].NodeType == NodeType::Selection) {
            chat.OnAdoptAction(1);
        }
    }
    std::int64_t Lines() const { return lines_; }
    ChatViewUIController& Chat() { return *tab_.Chat; }

private:
    ChatTab tab_;
    std::int64_t lines_ = 0;
};

}  // namespace quorvel::bench
