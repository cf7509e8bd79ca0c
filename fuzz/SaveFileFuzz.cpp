// The save file reader: the input is one whole save file (after a mode byte, see
// SaveFileInput). It is decoded as bytes, then
// put in a temporary save folder under the game's file names and read the way the
// game reads it: every tag through the save library with the type its kind names
// (the game's record types for lists and maps of records), then the game's own loaders.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/SaveFileFormat.h"
#include "fuzz/FuzzSupport.h"
#include "game/state/Character.h"
#include "game/state/GameChatData.h"
#include "game/state/GameData.h"
#include "game/state/SaveLayout.h"
#include "game/tables/Table.h"

namespace {

using quorvel::GameData;
using quorvel::SaveLayout::Tagged;

constexpr std::string_view kFiles[] = {quorvel::SaveLayout::Data, quorvel::SaveLayout::GameData,
                                       quorvel::SaveLayout::OnChapterStart, quorvel::SaveLayout::ChatData};

const quorvel::fuzzing::ScratchFolder& Folder() {
    static quorvel::fuzzing::ScratchFolder folder("save");
    static bool ready = [] {
        for (std::int32_t k = 1; k <= 7; ++k) {
            quorvel::Characters record;
            record.Num = k;
            quorvel::Table::Characters.TryAdd(k, std::move(record));
        }
        GameData::SetPersistentDataPath(folder.String());
        GameData::Store().SetFlushToDisk(false);
        return true;
    }();
    (void)ready;
    return folder;
}

// Loads the tag as the type its kind and record type name call for.
void LoadTyped(const std::string& identifier, const engine::SaveEntry& entry) {
    engine::SaveStore& store = GameData::Store();
    switch (entry.Kind) {
        case engine::SaveKind::Int32: (void)store.Load<std::int32_t>(identifier); break;
        case engine::SaveKind::Bool: (void)store.Load<bool>(identifier); break;
        case engine::SaveKind::Float: (void)store.Load<float>(identifier); break;
        case engine::SaveKind::Text: (void)store.Load<std::string>(identifier); break;
        case engine::SaveKind::Int32List: (void)store.Load<std::vector<std::int32_t>>(identifier); break;
        case engine::SaveKind::RecordList: (void)store.Load<std::vector<quorvel::GameChatData::Data>>(identifier); break;
        case engine::SaveKind::RecordMap: (void)store.Load<std::map<std::int32_t, quorvel::Character>>(identifier); break;
    }
    // The game asks for fixed types; a tag of another kind must be refused, not misread.
    (void)store.Load<std::map<std::int32_t, quorvel::Character>>(identifier);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Folder();
    std::vector<std::uint8_t> bytes = quorvel::fuzzing::SaveFileInput(data, size);
    auto decoded = engine::DecodeSaveFile(bytes);

    folder.Clear();
    GameData::Store().DropCache();
    std::string_view text = quorvel::fuzzing::AsText(bytes.data(), bytes.size());
    for (std::string_view file : kFiles) folder.Write(std::string(file), text);
    // A damaged file is replaced by its last good copy when that one passes the checks.
    if (size > 0) folder.Write(std::string(quorvel::SaveLayout::Data) + ".bak", quorvel::fuzzing::AsText(data + 1, size - 1));
    if (decoded) {
        for (const auto& [key, entry] : decoded.Value()) {
            for (std::string_view file : kFiles) LoadTyped(Tagged(file, key), entry);
        }
    }
    (void)GameData::Store().LoadRaw(quorvel::SaveLayout::Data);
    GameData::InitializeData();
    GameData::LoadData_GameData();
    GameData::LoadData_OnChapterStart();
    (void)GameData::Data_Music();
    (void)GameData::Data_GameComplete();
    (void)GameData::Data_RouteID();
    (void)GameData::LoadData_ChatData(0);
    return 0;
}
