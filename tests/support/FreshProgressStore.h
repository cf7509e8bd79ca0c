#pragma once
// Points the progress store and the user settings at a temporary folder, with an
// empty registry holding the seven characters and a local analytics client.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "game/core/PluginController.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

inline void UseFreshProgressStore(const TempFolder& folder, std::shared_ptr<engine::AnalyticsClient> analytics) {
    quorvel::Table::ClearAll();
    for (std::int32_t k = 1; k <= 7; ++k) {
        quorvel::Characters record;
        record.Num = k;
        quorvel::Table::Characters.TryAdd(k, std::move(record));
    }
    quorvel::GameData::SetPersistentDataPath(folder.String());
    quorvel::UserData::SetPreferencesFolder((folder / "config").string());
    quorvel::PluginController::UseClients(std::move(analytics), std::make_shared<engine::PushClient>());
}

}  // namespace testing_support
