#pragma once
// A fresh progress store for each test: save and config folders in a temporary folder,
// seven characters in the Characters table, a local analytics client that keeps events
// in memory, and hooks that record what GameData announces.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "game/core/PluginController.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/FreshProgressStore.h"

namespace quorvel::testing {

class GameStateTest : public ::testing::Test {
protected:
    storage_testing::TempFolder folder;
    std::shared_ptr<engine::AnalyticsClient> analytics = std::make_shared<engine::AnalyticsClient>();
    // (character id, requested change) of every reliability announcement.
    std::vector<std::pair<std::int32_t, std::int32_t>> announced;
    int achievementsAnnounced = 0;
    int routeUnlockedHooks = 0;
    int currentRouteHooks = 0;

    void SetUp() override {
        testing_support::UseFreshProgressStore(folder, analytics);
        GameData::Hooks.ReliabilityAnnounced = [this](std::int32_t id, std::int32_t change) {
            announced.emplace_back(id, change);
        };
        GameData::Hooks.AchievementUnlocked = [this] { ++achievementsAnnounced; };
        GameData::Hooks.RouteUnlocked = [this] { ++routeUnlockedHooks; };
        GameData::Hooks.CurrentRouteChanged = [this] { ++currentRouteHooks; };
        GameData::InitializeData();
    }

    void TearDown() override {
        GameData::Hooks = {};
        Table::ClearAll();
        PluginController::UseClients(std::make_shared<engine::AnalyticsClient>(), std::make_shared<engine::PushClient>());
    }

    // Forgets the save library's in-memory copies, as a restart of the app would.
    static void Restart() { GameData::Store().DropCache(); }

    // The legacy folder, created.
    std::filesystem::path LegacyFolder() const {
        std::filesystem::path path = GameData::DataPath();
        std::filesystem::create_directories(path);
        return path;
    }
};

}  // namespace quorvel::testing
