#pragma once
// What the benchmarks over the game's views build their stories with: English texts,
// chat nodes and a fresh progress store, straight into the tables.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "game/core/PluginController.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"

namespace quorvel::bench {

using NodeType = TagManager::Table::Tag::NodeType;
using NodePos = TagManager::Table::Tag::NodePos;

// The English text of an id.
inline void Text(std::int32_t id, std::string content) {
    Multilingual_Eng record;
    record.Num = id;
    record.Content = std::move(content);
    Table::Multilingual_Eng.TryAdd(id, std::move(record));
}

// A chat node whose answers both lead to next (0: none), spoken by "mirel" (name text
// 900) or anyone else (901), with its text under its own id.
inline void Node(std::int32_t num, NodeType type, std::int32_t next, std::string thumbnail, NodePos side, std::string text) {
    ChatData node;
    node.Num = num;
    node.NodeType = type;
    node.NodePosition = side;
    node.Thumbnail = thumbnail;
    node.Name = thumbnail == "mirel" ? 900 : 901;
    node.Sel01_NextIndex_Suc = node.Sel01_NextIndex_Fail = next;
    node.Sel02_NextIndex_Suc = node.Sel02_NextIndex_Fail = next;
    Table::ChatData.TryAdd(num, std::move(node));
    Text(num, std::move(text));
}

// Empty tables but for seven characters, a fresh progress store in data and settings in
// config, quiet analytics, text speed 1, no hooks, and the English texts' lookup.
inline void FreshGame(const std::filesystem::path& data, const std::filesystem::path& config) {
    Table::ClearAll();
    for (std::int32_t k = 1; k <= 7; ++k) {
        Characters record;
        record.Num = k;
        Table::Characters.TryAdd(k, std::move(record));
    }
    GameData::SetPersistentDataPath(data.string());
    UserData::SetPreferencesFolder(config.string());
    PluginController::UseClients(std::make_shared<engine::AnalyticsClient>(), std::make_shared<engine::PushClient>());
    UserData::GameSpeed(1);
    GameData::Hooks = {};
    GameData::InitializeData();
    LanguageManager::Instance = LanguageManager::Create(Language::Eng);
}

}  // namespace quorvel::bench
