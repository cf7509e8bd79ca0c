#include "game/state/GameChatData.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/storage/SaveTypes.h"
#include "game/state/LegacyJson.h"

namespace quorvel {
namespace {

void WriteLine(engine::SaveWriter& w, const GameChatData::Data& d) {
    w.Int32(d.ID);
    w.Float(d.HEIGHT);
    w.Bool(d.ISNAMENODE);
}

// The tallest cell a line can have; anything beyond is not a measured height.
constexpr float kMaximumHeight = 1.0e6f;

void ReadLine(engine::SaveReader& r, GameChatData::Data& d) {
    d.ID = r.Int32();
    d.HEIGHT = r.Float();
    d.ISNAMENODE = r.Bool();
    if (!std::isfinite(d.HEIGHT) || d.HEIGHT < 0 || d.HEIGHT > kMaximumHeight) {
        // Read as not measured yet: the chat view measures the line again.
        engine::Debug::LogWarning(engine::Str("GameChatData: line ", d.ID, " has the height ", d.HEIGHT,
                                              "; it is measured again"));
        d.HEIGHT = 0;
    }
}

}  // namespace

std::optional<GameChatData::OldData> GameChatData::OldData::FromJson(std::string_view text, std::string_view source) {
    return ParseLegacyJson<OldData>(text, source);
}

void SaveUserType_GameChatDataData() {
    engine::SaveTypes::Register<GameChatData::Data>("GameChatData.Data", WriteLine, ReadLine);
}

}  // namespace quorvel
