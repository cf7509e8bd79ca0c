// The legacy JSON reader and converter: the input is written as every file of the
// earlier release's save folder, in a temporary save folder, and the converter runs
// over them as at start-up; an archived conversation is read as the chat log reads it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/PluginController.h"
#include "game/state/GameChatData.h"
#include "game/state/GameData.h"
#include "game/state/OldDataConverter.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"

namespace {

using quorvel::GameData;

constexpr const char* kLegacyFiles[] = {"GameState.json",  "ChatHistory_Temp.json", "CharacterData_Master.json",
                                        "CharacterData_Temp.json", "Route.json", "History.json",
                                        "Achievement.json", "ChatHistory_3.json"};

const quorvel::fuzzing::ScratchFolder& Folder() {
    static quorvel::fuzzing::ScratchFolder folder("legacy");
    static bool ready = [] {
        for (std::int32_t k = 1; k <= 7; ++k) {
            quorvel::Characters record;
            record.Num = k;
            quorvel::Table::Characters.TryAdd(k, std::move(record));
        }
        for (std::int32_t k = 1; k <= 40; ++k) {
            quorvel::Route record;
            record.Num = 1000 + k;
            quorvel::Table::Route.TryAdd(record.Num, std::move(record));
        }
        GameData::SetPersistentDataPath(folder.String());
        GameData::Store().SetFlushToDisk(false);
        return true;
    }();
    (void)ready;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Folder();
    folder.Clear();
    GameData::Store().DropCache();
    quorvel::UserData::SetPreferencesFolder((folder.Path() / "config").string());
    quorvel::PluginController::UseClients(std::make_shared<engine::AnalyticsClient>(),
                                          std::make_shared<engine::PushClient>());
    std::string_view text = quorvel::fuzzing::AsText(data, size);
    for (const char* file : kLegacyFiles) folder.Write(std::string("StandardAssets/SaveDatas/") + file, text);

    GameData::InitializeData();
    quorvel::OldDataConverter().ConvertAll();
    (void)GameData::LoadData_OldChatData(3);
    (void)quorvel::GameChatData::OldData::FromJson(text, "fuzz input");
    return 0;
}
