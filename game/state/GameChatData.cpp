#include "game/state/GameChatData.h"

#include "engine/storage/SaveTypes.h"
#include "game/state/LegacyJson.h"

namespace quorvel {
namespace {

void WriteLine(engine::SaveWriter& w, const GameChatData::Data& d) {
    w.Int32(d.ID);
    w.Float(d.HEIGHT);
    w.Bool(d.ISNAMENODE);
}

void ReadLine(engine::SaveReader& r, GameChatData::Data& d) {
    d.ID = r.Int32();
    d.HEIGHT = r.Float();
    d.ISNAMENODE = r.Bool();
}

}  // namespace

std::optional<GameChatData::OldData> GameChatData::OldData::FromJson(std::string_view text, std::string_view source) {
    return ParseLegacyJson<OldData>(text, source);
}

void SaveUserType_GameChatDataData() {
    engine::SaveTypes::Register<GameChatData::Data>("GameChatData.Data", WriteLine, ReadLine);
}

}  // namespace quorvel
