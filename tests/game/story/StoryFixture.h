#pragma once
// A chat tab on a headless 1080 × 1960 screen over a small story registered in the
// tables by each test: English texts, seven characters, save and config folders in a
// temporary folder, analytics kept in memory, and story screens that record what the
// engine asks of them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PluginController.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/story/AnimationPopupUIController.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/MonologPopupUIController.h"
#include "game/story/StoryComponents.h"
#include "game/tables/Table.h"
#include "tests/support/FreshProgressStore.h"
#include "tests/support/NodeTriples.h"
#include "tests/support/TempFolder.h"

namespace quorvel::testing {

using NodeType = TagManager::Table::Tag::NodeType;
using NodePos = TagManager::Table::Tag::NodePos;
using Par = TagManager::Table::Tag::Parameter;
using Cmd = TagManager::Table::Tag::Command;

using testing_support::TripleSpec;

class StoryTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    engine::UiHarness ui{1080, 1960};
    engine::Engine& engine = ui.GetEngine();
    engine::Debug::Capture log;
    std::shared_ptr<engine::AnalyticsClient> analytics = std::make_shared<engine::AnalyticsClient>();
    engine::GameObject* canvas = nullptr;
    ChatViewUIController* chat = nullptr;

    // What the story screens were asked for.
    bool focused = true;
    int stopSavingCalls = 0;
    std::vector<std::pair<std::string, std::int32_t>> screensSetUp;
    int imagesShown = 0;

    void SetUp() override {
        testing_support::UseFreshProgressStore(folder, analytics);
        UserData::GameSpeed(1);
        GameData::Hooks = {};
        GameData::InitializeData();
        LanguageManager::Instance = LanguageManager::Create(Language::Eng);
        Text(36, "Choose an answer");
        RegisterStoryComponents();

        ChatViewUIController::Screens = {};
        ChatViewUIController::Screens.IsChatFocused = [this] { return focused; };
        ChatViewUIController::Screens.StopSavingGame = [this] { ++stopSavingCalls; };
        ChatViewUIController::Screens.ScreenCanvas = [this] { return canvas; };
        ChatViewUIController::Screens.SetupDeath = [this](engine::GameObject&, std::int32_t id) { screensSetUp.emplace_back("death", id); };
        ChatViewUIController::Screens.SetupDream = [this](engine::GameObject&, std::int32_t id) { screensSetUp.emplace_back("dream", id); };
        ChatViewUIController::Screens.SetupEnd = [this](engine::GameObject&, std::int32_t id) { screensSetUp.emplace_back("end", id); };
        ChatViewUIController::Screens.ShowImage = [this](auto) { ++imagesShown; };

        canvas = &engine.CreateObject("SceneCanvas");
        engine::RectTransform::Ensure(*canvas);
        auto& scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler.SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1960});
        scaler.SetMatchWidthOrHeight(1);
        canvas->AddComponent<engine::Canvas>();
    }

    void TearDown() override {
        ChatViewUIController::Screens = {};
        LanguageManager::Instance.reset();
        Table::ClearAll();
        PluginController::UseClients(std::make_shared<engine::AnalyticsClient>(), std::make_shared<engine::PushClient>());
    }

    static void Text(std::int32_t id, std::string content) {
        Multilingual_Eng record;
        record.Num = id;
        record.Content = std::move(content);
        Table::Multilingual_Eng.TryAdd(id, std::move(record));
    }

    // Registers a node with its text; returns it for further changes through Table.
    static ChatData& Node(std::int32_t num, NodeType type, std::int32_t next, float delay = 0, std::string thumbnail = "mirel",
                          NodePos side = NodePos::Left, std::string text = "") {
        ChatData node;
        node.Num = num;
        node.NodeType = type;
        node.NodePosition = side;
        node.Thumbnail = std::move(thumbnail);
        node.Name = 900;
        node.Sel01_NextIndex_Suc = next;
        node.Sel01_NextIndex_Fail = next;
        node.Delay = delay;
        Table::ChatData.TryAdd(num, std::move(node));
        Text(num, text.empty() ? "Line " + std::to_string(num) : std::move(text));
        return *Table::ChatData.Find(num);
    }
    static void Triples(ChatData& node, std::vector<TripleSpec> triples) {
        testing_support::SetTriples(node, std::move(triples));
    }

    // Makes and sets up the chat tab under the canvas, at the current node.
    ChatViewUIController* MakeChat() {
        engine::GameObject* tab = engine::Instantiate(engine, "Prefabs/UIViewController/UIViewport_Chat", canvas);
        if (!tab) return nullptr;
        chat = tab->GetComponent<ChatViewUIController>();
        if (chat) chat->Setup();
        return chat;
    }
    // Makes the chat tab at node and starts the walk there, as the game scene does.
    void StartAt(std::int32_t node) {
        GameData::Data_ID(node);
        ASSERT_NE(MakeChat(), nullptr);
        chat->StartAddChatData(false);
    }

    // With QUORVEL_SCREENSHOT_DIR set, saves the screen there as name.
    void SaveShot(const std::string& name) {
        if (const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR")) ui.Screenshot(std::string(dir) + "/" + name);
    }

    double Now() const { return engine.GetTime().Now; }
    // Steps frames until the conversation holds count lines (at most limit seconds);
    // the seconds it took.
    double RunUntilLines(std::size_t count, double limit = 30) {
        const double start = Now();
        while (chat->chatData.size() < count && Now() - start < limit) ui.Step();
        return Now() - start;
    }
    bool MonologShown() const {
        auto* popup = MonologPopupUIController::Instance.Get();
        return popup && popup->IsShown();
    }
    // The ids (name lines negated) of the conversation.
    std::vector<std::int32_t> Lines() const {
        std::vector<std::int32_t> ids;
        for (const auto& line : chat->chatData) ids.push_back(line.ISNAMENODE ? -line.ID : line.ID);
        return ids;
    }
};

}  // namespace quorvel::testing
