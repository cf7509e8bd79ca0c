#include "game/state/OldDataConverter.h"

#include <optional>

#include "engine/core/Debug.h"
#include "game/state/GameChatData.h"
#include "game/state/GameData.h"
#include "game/state/LegacyFiles.h"
#include "game/state/LegacyJson.h"
#include "game/state/ProgressBatch.h"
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

// The tag that records a legacy file as converted, written with its values.
std::string ConvertedTag(const std::string& path) {
    return Tagged(SaveLayout::Converted, path.substr(GameData::DataPath().size()));
}

// True when the file was converted before but could not be deleted then: it is deleted
// now and converted no more, so its old values never return over newer progress.
bool ConvertedBefore(const std::string& path) {
    if (!GameData::Store().Exists(ConvertedTag(path))) return false;
    Debug::LogWarning(Str("OldDataConverter: ", path, " was converted before; it is deleted"));
    DeleteLegacyFile(path);
    return true;
}

// Adds a legacy value where the save has none yet. A value already there came from
// this build's own play (or an earlier, partly failed conversion) and is newer.
template <class T>
void Fill(ProgressBatch& batch, const std::string& identifier, const T& value) {
    if (!GameData::Store().Exists(identifier)) batch.Value(identifier, value);
}

// Commits the values with the files' converted marks, then deletes the files; when the
// commit fails nothing was written and the files stay for the next start.
void Finish(ProgressBatch& batch, const std::vector<std::string>& paths, const char* what) {
    for (const std::string& path : paths) batch.Value(ConvertedTag(path), true);
    if (!batch.Commit(what)) {
        for (const std::string& path : paths) {
            Debug::LogError(Str("OldDataConverter: ", path, " is kept for the next start because its values were not saved"));
        }
        return;
    }
    for (const std::string& path : paths) DeleteLegacyFile(path);
}

}  // namespace

void OldDataConverter::ConvertOldGameState() {
    std::string path = LegacyPath("GameState.json");
    if (!LegacyFileExists(path) || ConvertedBefore(path)) return;
    Debug::Log("OldDataConverter : Convert Game State");
    auto state = ReadLegacy<GameState>(path);
    if (!state) return;
    ProgressBatch batch;
    Fill(batch, Tagged(SaveLayout::GameData, "ID"), state->ID);
    Fill(batch, Tagged(SaveLayout::Data, "GameComplete"), state->GameCompleted);
    if (!GameData::Store().Exists(Tagged(SaveLayout::GameData, "CurrentRoute"))) batch.CurrentRoute(state->RouteID);
    Fill(batch, Tagged(SaveLayout::Data, "Music"), state->PlayedMusic);
    Fill(batch, Tagged(SaveLayout::GameData, "EventLog"), state->CriticalEventIDs);
    Fill(batch, Tagged(SaveLayout::UserData, "Review"), UserData::Preferences().GetInt("Review", 0) == 1);
    Finish(batch, {path}, "the legacy game state");
}

void OldDataConverter::ConvertOldChatData() {
    std::string path = LegacyPath("ChatHistory_Temp.json");
    if (!LegacyFileExists(path) || ConvertedBefore(path)) return;
    Debug::Log("OldDataConverter : Convert Chat Data");
    auto old = ReadLegacy<GameChatData::OldData>(path);
    if (!old) return;
    std::vector<GameChatData::Data> lines;
    for (const auto& entry : old->datas) {
        if (entry.Type == 1) continue;
        lines.emplace_back(entry.Index, entry.Height, entry.Type == 8);
    }
    // Saved before the legacy file goes, so a failed write loses nothing.
    ProgressBatch batch;
    Fill(batch, Tagged(SaveLayout::ChatData, 0), lines);
    Finish(batch, {path}, "the legacy conversation");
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
        if (!source.data[position]) {
            characters.emplace(k, Character{});
            continue;
        }
        const CharacterStatus& s = *source.data[position];
        characters.emplace(k, Character(s.Information, s.Reliability, !s.Locked, false));
    }
    return characters;
}

void OldDataConverter::ConvertOldCharacterData() {
    // Both files are converted in one commit: the master seeds the snapshot and the
    // current characters, the temp file then overrides the current ones.
    const std::string snapshot = Tagged(SaveLayout::OnChapterStart, "Character");
    const std::string current = Tagged(SaveLayout::GameData, "Character");
    ProgressBatch batch;
    std::vector<std::string> converted;
    std::optional<std::map<std::int32_t, Character>> characters;
    std::string master = LegacyPath("CharacterData_Master.json");
    if (LegacyFileExists(master) && !ConvertedBefore(master)) {
        Debug::Log("OldDataConverter : Convert Master Character Data");
        if (auto data = ReadLegacy<CharactersData>(master)) {
            characters = BuildCharacters(*data, master);
            Fill(batch, snapshot, *characters);
            converted.push_back(master);
        }
    }
    std::string temp = LegacyPath("CharacterData_Temp.json");
    if (LegacyFileExists(temp) && !ConvertedBefore(temp)) {
        Debug::Log("OldDataConverter : Convert Temp Character Data");
        if (auto data = ReadLegacy<CharactersData>(temp)) {
            characters = BuildCharacters(*data, temp);
            converted.push_back(temp);
        }
    }
    if (converted.empty()) return;
    Fill(batch, current, *characters);
    Finish(batch, converted, "the legacy characters");
}

void OldDataConverter::ConvertOldRouteData() {
    std::string path = LegacyPath("Route.json");
    if (!LegacyFileExists(path) || ConvertedBefore(path)) return;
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
    ProgressBatch batch;
    std::size_t i = 0;
    for (std::size_t p = 0; p < RouteSlots.size(); ++p) {
        if (RouteSlots[p] != 1) continue;
        bool unlocked = p < routes->data.size() && routes->data[p] && !routes->data[p]->Locked;
        if (unlocked && i < keys.size()) {
            if (!GameData::GetRoute(keys[i])) batch.UnlockRoute(keys[i]);
        } else if (unlocked) {
            Debug::LogWarning(Str(path, ": position ", p, " is an unlocked route, but the Route table has only ",
                                  keys.size(), " routes; it is skipped"));
        }
        ++i;
    }
    Finish(batch, {path}, "the legacy routes");
}

template <std::size_t N>
void OldDataConverter::ConvertFlags(const char* log, const char* file, std::string_view saveFile,
                                    const std::array<std::uint16_t, N>& ids) {
    std::string path = LegacyPath(file);
    if (!LegacyFileExists(path) || ConvertedBefore(path)) return;
    Debug::Log(log);
    auto flags = ReadLegacy<AchievementsData>(path);
    if (!flags) return;
    if (flags->data.size() > N) {
        Debug::LogWarning(Str(path, " has ", flags->data.size(), " positions; those after the first ", N, " are ignored"));
    }
    ProgressBatch batch;
    for (std::size_t p = 0; p < flags->data.size() && p < N; ++p) {
        // A position that holds no record keeps its place but sets nothing.
        if (flags->data[p]) Fill(batch, Tagged(saveFile, ids[p]), !flags->data[p]->Locked);
    }
    Finish(batch, {path}, log);
}

void OldDataConverter::ConvertOldHistoryData() {
    ConvertFlags("OldDataConverter : Convert History Data", "History.json", SaveLayout::History, HistoryIds);
}

void OldDataConverter::ConvertOldAchievementData() {
    ConvertFlags("OldDataConverter : Convert Achievement Data", "Achievement.json", SaveLayout::Achievement,
                 AchievementIds);
}

void OldDataConverter::ConvertAll() {
    ConvertOldGameState();
    ConvertOldChatData();
    ConvertOldCharacterData();
    ConvertOldRouteData();
    ConvertOldHistoryData();
    ConvertOldAchievementData();
}

}  // namespace quorvel
