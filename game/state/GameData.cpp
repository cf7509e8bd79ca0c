/*
 * Keeps the current node, the character map and the event log in static memory, and moves them and
 * the remaining progress values to and from tagged entries of one save store. Simple getters read
 * through LoadOr, which falls back silently; the two bulk loads use LoadInto, which keeps the
 * value in memory and warns. Failed writes are logged and come back as false. The character map
 * starts empty, so character lookups fail until InitializeData or a load fills it. Old
 * conversations come from JSON files below the same folder, through DataPath.
 */
#include "game/state/GameData.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/io/StandardFolders.h"
#include "game/state/LegacyFiles.h"
#include "game/state/ProgressBatch.h"
#include "game/state/SaveLayout.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;
using SaveLayout::Tagged;

const std::string kID = Tagged(SaveLayout::GameData, "ID");
const std::string kCurrentRoute = Tagged(SaveLayout::GameData, "CurrentRoute");
const std::string kCharacter = Tagged(SaveLayout::GameData, "Character");
const std::string kEventLog = Tagged(SaveLayout::GameData, "EventLog");
const std::string kSnapshotCharacter = Tagged(SaveLayout::OnChapterStart, "Character");
const std::string kSnapshotEventLog = Tagged(SaveLayout::OnChapterStart, "EventLog");
const std::string kMusic = Tagged(SaveLayout::Data, "Music");
const std::string kGameComplete = Tagged(SaveLayout::Data, "GameComplete");

// A function-local static, so the environment is read on the first call and the path is ready even
// for code that runs during static initialisation. The reference lets SetPersistentDataPath
// replace it.
std::string& PersistentPath() {
    static std::string path = engine::StandardFolders::FromEnvironment("quorvel").Data;
    return path;
}

// True when the write succeeded; a failure is logged with what was being saved.
bool Saved(const engine::SaveStatus& status, std::string_view what) {
    if (!status) Debug::LogError(Str("GameData: cannot save ", what, ": ", status.Message()));
    return status.Ok();
}

template <class T>
T LoadOr(const std::string& identifier, T fallback) {
    // Any failed load gives the fallback, not only an absent tag, and nothing is logged here. Code
    // that must tell damage from absence has to ask the store for the status, as ReconcileProgress
    // does.
    auto loaded = GameData::Store().Load<T>(identifier);
    return loaded ? std::move(loaded).Value() : std::move(fallback);
}

// Loads a tag into the member; a missing tag leaves the member as it is.
template <class T>
void LoadInto(const std::string& identifier, T& member) {
    auto loaded = GameData::Store().Load<T>(identifier);
    if (loaded) {
        member = std::move(loaded).Value();
    } else {
        Debug::LogWarning(Str("GameData: ", identifier, " cannot be loaded (", loaded.Status().Message(),
                              "); the value in memory is kept"));
    }
}

// The pointer refers to the entry inside Data_Character. It dangles once the map is replaced, as
// InitializeData and the loads do, so it must not be kept across those calls.
Character* FindCharacter(std::int32_t id, std::string_view operation) {
    auto it = GameData::Data_Character.find(id);
    if (it == GameData::Data_Character.end()) {
        Debug::LogError(Str("GameData.", operation, ": no character ", id));
        return nullptr;
    }
    return &it->second;
}

// Takes 64 bits so that a sum of two 32-bit values arrives without overflow: 90 + 20 gives 110 and
// becomes 100, 5 - 30 gives -25 and becomes 0.
std::int32_t Clamped(std::int64_t value) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, 100)); }

}  // namespace

// Trailing slashes go because DataPath appends its own; "/saves//" becomes "/saves", while a lone
// "/" stays.
void GameData::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // The path is set before Store() is called, because the first call to Store() builds the store
    // from it. It is copied here since the next line moves it away.
    PersistentPath() = path;
    Store().SetFolder(std::move(path));
}

const std::string& GameData::PersistentDataPath() { return PersistentPath(); }

std::string GameData::DataPath() { return PersistentPath() + "/StandardAssets/SaveDatas/"; }

engine::SaveStore& GameData::Store() {
    // Runs once, on first use. The record types are registered before the store is returned, so no
    // caller can load or save characters or chat lines without their serialisers.
    static engine::SaveStore store = [] {
        SaveUserType_Character();
        SaveUserType_GameChatDataData();
        return engine::SaveStore(PersistentPath());
    }();
    return store;
}

bool GameData::Data_ID_Save(std::int32_t value) { return Saved(Store().Save(kID, value), kID); }

std::int32_t GameData::Data_RouteID() { return LoadOr<std::int32_t>(kCurrentRoute, 0); }

bool GameData::Data_RouteID(std::int32_t value) {
    bool saved = Saved(Store().Save(kCurrentRoute, value), kCurrentRoute);
    // Runs after the save, so a listener that calls Data_RouteID() reads the new route if the
    // write succeeded. It runs after a failed write too.
    if (Hooks.CurrentRouteChanged) Hooks.CurrentRouteChanged();
    return saved;
}

std::string GameData::Data_Music() {
    // Loads directly instead of through LoadOr, so that the reason for the empty result reaches
    // the log.
    auto loaded = Store().Load<std::string>(kMusic);
    if (!loaded) {
        Debug::LogWarning(Str("GameData: no music saved (", loaded.Status().Message(), ")"));
        return {};
    }
    return std::move(loaded).Value();
}

bool GameData::Data_Music(const std::string& value) { return Saved(Store().Save(kMusic, value), kMusic); }

bool GameData::Data_GameComplete() { return LoadOr(kGameComplete, false); }

bool GameData::Data_GameComplete(bool value) { return Saved(Store().Save(kGameComplete, value), kGameComplete); }

std::int32_t GameData::Data_Date() {
    std::int32_t id = m_Data_ID;
    // Ids in this range do not carry a day themselves, so the link is followed, once only. A node
    // 90000100 linked to 40000100 gives 40000100 / 10000000 - 1 = 3; StartID gives 0.
    if (id > 89999999) id = Table::ChatData[id].Sel01_NextIndex_Suc;
    return id / 10000000 - 1;
}

// Only the node comes from the save here; characters and event log start at defaults. Calling
// LoadData_GameData afterwards replaces them, and a tag it cannot load then keeps these defaults.
void GameData::InitializeData() {
    Data_EventLog = {};
    m_Data_ID = LoadData_ID();
    Data_Character = {};
    auto count = static_cast<std::int32_t>(Table::Characters.Count());
    // Keys start at 1 to match character ids, so four rows give the keys 1, 2, 3 and 4.
    for (std::int32_t k = 1; k <= count; ++k) Data_Character.emplace(k, Character{});
}

std::int32_t GameData::LoadData_ID() {
    std::int32_t id = LoadOr<std::int32_t>(kID, 0);
    return id == 0 ? StartID : id;
}

bool GameData::ReconcileProgress() {
    engine::SaveStore& store = Store();
    auto id = store.Load<std::int32_t>(kID);
    // Only a node that is present but cannot be used counts as damage. An absent one is normal for
    // a new game and must not trigger the reset.
    const bool unreadable = !id && (id.Status().Code() == engine::SaveErrorCode::WrongType ||
                                    id.Status().Code() == engine::SaveErrorCode::Malformed);
    if (!unreadable && !store.Lost(SaveLayout::GameData)) return true;
    Debug::LogError("GameData: the saved progress cannot be recovered; the running conversation is dropped and the story "
                    "starts again at the opening");
    // Both deletions go into one commit, so the conversation and its progress are dropped
    // together. Deleting the whole GameData entry also removes the saved route, which then reads
    // as 0.
    engine::SaveBatch batch;
    batch.Delete(Tagged(SaveLayout::ChatData, 0));
    batch.Delete(SaveLayout::GameData);
    Saved(store.Commit(batch), "the reset of the lost progress");
    // Must follow the commit: LoadData_ID then finds no saved node and returns StartID. Run
    // earlier, it would read the store before the reset.
    InitializeData();
    return false;
}

bool GameData::GetCharacterUnlocked(std::int32_t ID) {
    const Character* c = FindCharacter(ID, "GetCharacterUnlocked");
    return c ? c->Unlocked : false;
}

void GameData::SetCharacterUnlocked(std::int32_t ID, bool Value) {
    if (Character* c = FindCharacter(ID, "SetCharacterUnlocked")) c->Unlocked = Value;
}

std::int32_t GameData::GetReliability(std::int32_t ID) {
    const Character* c = FindCharacter(ID, "GetReliability");
    return c ? c->Reliability : 0;
}

// The hook receives the requested change, not the effective one: adding 10 at 95 stores 100 and
// announces 10. A locked character changes without an announcement.
void GameData::AddReliability(std::int32_t ID, std::int32_t Value) {
    Character* c = FindCharacter(ID, "AddReliability");
    if (!c) return;
    c->Reliability = Clamped(std::int64_t{c->Reliability} + Value);
    if (c->Unlocked && Hooks.ReliabilityAnnounced) Hooks.ReliabilityAnnounced(ID, Value);
}

void GameData::SetReliability(std::int32_t ID, std::int32_t value) {
    if (Character* c = FindCharacter(ID, "SetReliability")) c->Reliability = Clamped(value);
}

// The one-argument overload takes a checkpoint id, the two-argument one a character id. The record
// is looked up before anything is written, so an unknown checkpoint leaves the map untouched.
void GameData::SetReliability(std::int32_t CheckpointID) {
    const Checkpoint* checkpoint = Table::Checkpoint.Find(CheckpointID);
    if (!checkpoint) {
        Debug::LogError(Str("GameData.SetReliability: no checkpoint ", CheckpointID, "; reliabilities unchanged"));
        return;
    }
    const std::pair<std::int32_t, std::int32_t> stats[] = {
        {2, checkpoint->Stat_Ostrin}, {3, checkpoint->Stat_Mirel}, {4, checkpoint->Stat_Tobin}, {5, checkpoint->Stat_Veyla}};
    for (auto [id, value] : stats) {
        // A character absent from the map is logged and skipped; the others are still set.
        if (Character* c = FindCharacter(id, "SetReliability")) c->Reliability = value;
    }
}

void GameData::ResetReliability() {
    for (auto& [id, c] : Data_Character) c.Reliability = 0;
}

bool GameData::SetAchievement(std::int32_t ID, bool Value) {
    std::string identifier = Tagged(SaveLayout::Achievement, ID);
    // The old flag has to be read before the save below overwrites it, otherwise a first unlock
    // would look like a repeat. A flag that cannot be loaded counts as not yet unlocked.
    if (Value && !LoadOr(identifier, false) && Hooks.AchievementUnlocked) Hooks.AchievementUnlocked();
    return Saved(Store().Save(identifier, Value), identifier);
}

bool GameData::GetAchievement(std::int32_t ID) { return LoadOr(Tagged(SaveLayout::Achievement, ID), false); }

bool GameData::SetHistory(std::int32_t ID, bool Value) {
    std::string identifier = Tagged(SaveLayout::History, ID);
    return Saved(Store().Save(identifier, Value), identifier);
}

bool GameData::GetHistory(std::int32_t ID) { return LoadOr(Tagged(SaveLayout::History, ID), false); }

// Unlike SetAchievement, this does not consult the saved flag, so unlocking the same route again
// reports and announces it again.
bool GameData::UnlockRoute(std::int32_t ID) {
    if (ReportRouteUnlock) ReportRouteUnlock(ID);
    if (Hooks.RouteUnlocked) Hooks.RouteUnlocked();
    std::string identifier = Tagged(SaveLayout::Route, ID);
    return Saved(Store().Save(identifier, true), identifier);
}

bool GameData::GetRoute(std::int32_t ID) { return LoadOr(Tagged(SaveLayout::Route, ID), false); }

void GameData::SetEventLog(std::int32_t ID) {
    if (!GetEventLog(ID)) Data_EventLog.push_back(ID);
}

bool GameData::GetEventLog(std::int32_t ID) {
    return std::find(Data_EventLog.begin(), Data_EventLog.end(), ID) != Data_EventLog.end();
}

void GameData::ResetEventLog() { Data_EventLog.clear(); }

void GameData::AddCharacterInformation(std::int32_t ID, std::int32_t DataID) {
    // Looks in the map directly instead of through FindCharacter, so an unknown id is ignored
    // without a log entry.
    auto it = Data_Character.find(ID);
    if (it == Data_Character.end()) return;
    auto& information = it->second.Information;
    if (std::find(information.begin(), information.end(), DataID) == information.end()) information.push_back(DataID);
}

std::int32_t GameData::GetInformationsCount(std::int32_t ID) {
    auto it = Data_Character.find(ID);
    return it == Data_Character.end() ? 1 : static_cast<std::int32_t>(it->second.Information.size());
}

std::optional<std::vector<std::int32_t>> GameData::GetCharacterData_Informations(std::int32_t ID) {
    // The cast turns a negative id into a very large number (-1 becomes 4294967295), so one
    // comparison rejects both ends. An id from 0 to 8 that is not in the map gives an empty list
    // instead.
    if (static_cast<std::uint32_t>(ID) > 8u) return std::nullopt;
    const Character* c = FindCharacter(ID, "GetCharacterData_Informations");
    if (!c) return std::vector<std::int32_t>{};
    // Sorting a copy keeps the stored list in the order the information was added.
    std::vector<std::int32_t> sorted = c->Information;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool GameData::SaveData_GameData() { return ProgressBatch().GameData().Commit(SaveLayout::GameData); }

bool GameData::LoadData_GameData() {
    // Without this check a missing file would still move the node, because LoadData_ID returns
    // StartID when nothing is saved.
    if (!Store().Exists(SaveLayout::GameData)) return false;
    m_Data_ID = LoadData_ID();
    LoadInto(kCharacter, Data_Character);
    LoadInto(kEventLog, Data_EventLog);
    return true;
}

bool GameData::SaveData_OnChapterStart() { return ProgressBatch().OnChapterStart().Commit(SaveLayout::OnChapterStart); }

bool GameData::LoadData_OnChapterStart() {
    if (!Store().Exists(SaveLayout::OnChapterStart)) return false;
    // The two tags load independently: if one fails, the other is still restored and the result is
    // still true.
    LoadInto(kSnapshotCharacter, Data_Character);
    LoadInto(kSnapshotEventLog, Data_EventLog);
    return true;
}

bool GameData::SaveData_ChatData(std::int32_t ID, const std::vector<GameChatData::Data>& DATA) {
    std::string identifier = Tagged(SaveLayout::ChatData, ID);
    return Saved(Store().Save(identifier, DATA), identifier);
}

std::vector<GameChatData::Data> GameData::LoadData_ChatData(std::int32_t ID) {
    return LoadOr(Tagged(SaveLayout::ChatData, ID), std::vector<GameChatData::Data>{});
}

bool GameData::DeleteData_ChatData(std::int32_t ID) {
    std::string identifier = Tagged(SaveLayout::ChatData, ID);
    // An absent entry counts as success, so a repeated delete is harmless and logs nothing.
    if (!Store().Exists(identifier)) return true;
    auto status = Store().Delete(identifier);
    if (!status) Debug::LogError(Str("GameData: cannot delete ", identifier, ": ", status.Message()));
    return status.Ok();
}

bool GameData::CheckChatDataFileExistsFromSave(std::int32_t ID) {
    return Store().Exists(Tagged(SaveLayout::ChatData, ID));
}

bool GameData::CheckChatDataFileExistsFromRes(std::int32_t ID) {
    return LegacyFileExists(Str(DataPath(), "ChatHistory_", ID, ".json"));
}

bool GameData::CheckChatDataFileExists(std::int32_t ID) {
    return CheckChatDataFileExistsFromSave(ID) || CheckChatDataFileExistsFromRes(ID);
}

std::vector<GameChatData::OldData::Data> GameData::LoadData_OldChatData(std::int32_t ID) {
    std::string path = Str(DataPath(), "ChatHistory_", ID, ".json");
    // Checked first so that a conversation without a legacy file logs no error. Later failures are
    // logged by the reader or the parser, and the caller sees the same empty list in each case.
    if (!LegacyFileExists(path)) return {};
    auto text = ReadLegacyFile(path);
    if (!text) return {};
    auto document = GameChatData::OldData::FromJson(*text, path);
    return document ? std::move(document->datas) : std::vector<GameChatData::OldData::Data>{};
}

bool GameData::LoadDataFromResources(const std::string& fileDir, std::string& content) {
    auto text = engine::Resources::LoadText(fileDir);
    // Replaces the old content even on failure; the return value tells an empty asset from one
    // that did not load.
    content = text ? std::move(*text) : std::string();
    return text.has_value();
}

}  // namespace quorvel
