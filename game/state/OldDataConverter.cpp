#include "game/state/OldDataConverter.h"

#include <optional>

#include "engine/core/Debug.h"
#include "game/state/GameChatData.h"
#include "game/state/GameData.h"
#include "game/state/LegacyFiles.h"
#include "game/state/LegacyJson.h"
#include "game/state/SaveLayout.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;
using SaveLayout::Tagged;

std::string LegacyPath(const char* file) { return GameData::DataPath() + file; }

// The legacy document at the path; nothing when it is absent (silently) or cannot be
// read or parsed (logged, the file stays).
template <class R>
std::optional<R> ReadLegacy(const std::string& path) {
    auto text = ReadLegacyFile(path);
    if (!text) return std::nullopt;
    return ParseLegacyJson<R>(*text, path);
}

// True when the write succeeded; a failure is logged.
bool Saved(const engine::SaveStatus& status, const std::string& identifier) {
    if (!status) Debug::LogError(Str("OldDataConverter: cannot save ", identifier, ": ", status.Message()));
    return status.Ok();
}

template <class T>
bool Save(const std::string& identifier, const T& value) {
    return Saved(GameData::Store().Save(identifier, value), identifier);
}

// Deletes the converted file, or keeps it for the next start when a write failed.
void Finish(const std::string& path, bool allSaved) {
    if (allSaved) {
        DeleteLegacyFile(path);
    } else {
        Debug::LogError(Str("OldDataConverter: ", path, " is kept for the next start because a value was not saved"));
    }
}

}  // namespace

void OldDataConverter::ConvertOldGameState() {
    std::string path = LegacyPath("GameState.json");
    if (!LegacyFileExists(path)) return;
    Debug::Log("OldDataConverter : Convert Game State");
    auto state = ReadLegacy<GameState>(path);
    if (!state) return;
    bool ok = Save(Tagged(SaveLayout::GameData, "ID"), state->ID);
    ok = Save(Tagged(SaveLayout::Data, "GameComplete"), state->GameCompleted) && ok;
    ok = GameData::Data_RouteID(state->RouteID) && ok;
    ok = GameData::Data_Music(state->PlayedMusic) && ok;
    ok = Save(Tagged(SaveLayout::GameData, "EventLog"), state->CriticalEventIDs) && ok;
    ok = UserData::Review(UserData::Preferences().GetInt("Review", 0) == 1) && ok;
    Finish(path, ok);
}

void OldDataConverter::ConvertOldChatData() {
    std::string path = LegacyPath("ChatHistory_Temp.json");
    if (!LegacyFileExists(path)) return;
    Debug::Log("OldDataConverter : Convert Chat Data");
    auto old = ReadLegacy<GameChatData::OldData>(path);
    if (!old) return;
    std::vector<GameChatData::Data> lines;
    for (const auto& entry : old->datas) {
        if (entry.Type == 1) continue;
        lines.emplace_back(entry.Index, entry.Height, entry.Type == 8);
    }
    // Saved before the legacy file goes, so a failed write loses nothing.
    Finish(path, Save(Tagged(SaveLayout::ChatData, 0), lines));
}

std::map<std::int32_t, Character> OldDataConverter::BuildCharacters(const CharactersData& source,
                                                                    const std::string& path) {
    constexpr std::int32_t kCharacters = 7;
    if (source.data.size() < kCharacters) {
        Debug::LogWarning(Str(path, " has ", source.data.size(), " characters, not ", kCharacters,
                              "; the missing ones start fresh"));
    }
    std::map<std::int32_t, Character> characters;
    for (std::int32_t k = 1; k <= kCharacters; ++k) {
        auto position = static_cast<std::size_t>(k - 1);
        if (position >= source.data.size()) {
            characters.emplace(k, Character{});
            continue;
        }
        const CharacterStatus& s = source.data[position];
        characters.emplace(k, Character(s.Information, s.Reliability, !s.Locked, false));
    }
    return characters;
}

void OldDataConverter::ConvertOldCharacterData() {
    std::string master = LegacyPath("CharacterData_Master.json");
    if (LegacyFileExists(master)) {
        Debug::Log("OldDataConverter : Convert Master Character Data");
        if (auto data = ReadLegacy<CharactersData>(master)) {
            auto characters = BuildCharacters(*data, master);
            bool ok = Save(Tagged(SaveLayout::OnChapterStart, "Character"), characters);
            ok = Save(Tagged(SaveLayout::GameData, "Character"), characters) && ok;
            Finish(master, ok);
        }
    }
    std::string temp = LegacyPath("CharacterData_Temp.json");
    if (LegacyFileExists(temp)) {
        Debug::Log("OldDataConverter : Convert Temp Character Data");
        if (auto data = ReadLegacy<CharactersData>(temp)) {
            Finish(temp, Save(Tagged(SaveLayout::GameData, "Character"), BuildCharacters(*data, temp)));
        }
    }
}

void OldDataConverter::ConvertOldRouteData() {
    std::string path = LegacyPath("Route.json");
    if (!LegacyFileExists(path)) return;
    Debug::Log("OldDataConverter : Convert Route Data");
    std::vector<std::int32_t> keys;
    for (const Route& route : Table::Route) keys.push_back(route.Num);
    auto routes = ReadLegacy<AchievementsData>(path);
    if (!routes) return;
    if (routes->data.size() != RouteSlots.size()) {
        Debug::LogWarning(Str(path, " has ", routes->data.size(), " positions, not ", RouteSlots.size(),
                              "; positions it lacks stay locked, extra ones are ignored"));
    }
    if (keys.empty()) {
        Debug::LogError(Str("OldDataConverter: the Route table is empty; ", path, " is kept for the next start"));
        return;
    }
    bool ok = true;
    std::size_t i = 0;
    for (std::size_t p = 0; p < RouteSlots.size(); ++p) {
        if (RouteSlots[p] != 1) continue;
        bool unlocked = p < routes->data.size() && !routes->data[p].Locked;
        if (unlocked && i < keys.size()) {
            ok = GameData::UnlockRoute(keys[i]) && ok;
        } else if (unlocked) {
            Debug::LogWarning(Str(path, ": position ", p, " is an unlocked route, but the Route table has only ",
                                  keys.size(), " routes; it is skipped"));
        }
        ++i;
    }
    Finish(path, ok);
}

template <std::size_t N>
void OldDataConverter::ConvertFlags(const char* log, const char* file, std::string_view saveFile,
                                    const std::array<std::uint16_t, N>& ids) {
    std::string path = LegacyPath(file);
    if (!LegacyFileExists(path)) return;
    Debug::Log(log);
    auto flags = ReadLegacy<AchievementsData>(path);
    if (!flags) return;
    if (flags->data.size() > N) {
        Debug::LogWarning(Str(path, " has ", flags->data.size(), " positions; those after the first ", N, " are ignored"));
    }
    bool ok = true;
    for (std::size_t p = 0; p < flags->data.size() && p < N; ++p) {
        ok = Save(Tagged(saveFile, ids[p]), !flags->data[p].Locked) && ok;
    }
    Finish(path, ok);
}

void OldDataConverter::ConvertOldHistoryData() {
    ConvertFlags("OldDataConverter : Convert History Data", "History.json", SaveLayout::History, HistoryIds);
}

void OldDataConverter::ConvertOldAchievementData() {
    ConvertFlags("OldDataConverter : Convert Achievement Data", "Achievement.json", SaveLayout::Achievement,
                 AchievementIds);
}

}  // namespace quorvel
