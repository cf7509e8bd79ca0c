#pragma once
// The player's progress and the layout of the local save, behind one static facade.
//
// The current node, the character map and the event log live in memory and reach the
// save only through SaveData_GameData (and the chapter-start snapshot through
// SaveData_OnChapterStart); every other value is written to the save library the
// moment it changes, and each such write is on disk when the call returns. Absent save
// tags read as the defaults of docs/saves.md. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SaveStore.h"
#include "game/state/Character.h"
#include "game/state/GameChatData.h"

namespace quorvel {

// Where progress changes that views show are announced. The views' controllers set
// these when they are created; an empty hook does nothing.
struct GameDataHooks {
    // An unlocked character's reliability changed by the requested amount
    // (NotificationController: Append(STATCHANGED, characterId, change)).
    std::function<void(std::int32_t characterId, std::int32_t change)> ReliabilityAnnounced;
    // An achievement was unlocked for the first time (Append(ACHIEVEMENTUNLOCKED, 0, 0)).
    std::function<void()> AchievementUnlocked;
    // The current route was written (the timeline map's NeedUpdate, if the map exists).
    std::function<void()> CurrentRouteChanged;
    // A route was unlocked (the timeline map's NeedUpdate, if the timeline content view
    // and the map both exist).
    std::function<void()> RouteUnlocked;
};

class GameData {
public:
    GameData() = delete;

    // The story's first node, also what an absent or zero saved node reads as.
    static constexpr std::int32_t StartID = 10000100;

    // The application's persistent data folder, which holds the save files. Defaults
    // to the XDG data folder; the executable's --save-dir replaces it. Setting it drops
    // the save library's in-memory copies.
    static void SetPersistentDataPath(std::string path);
    // The persistent data folder in use.
    static const std::string& PersistentDataPath();
    // The legacy save folder: the persistent data folder + "/StandardAssets/SaveDatas/".
    static std::string DataPath();
    // The save library over the persistent data folder, with the game's record types registered.
    static engine::SaveStore& Store();

    static inline GameDataHooks Hooks;
    // Where every route unlock, saved alone or in a batch, is reported to analytics. The
    // analytics component (PluginController::LogEvent_OnUnlockRoute) puts itself here as
    // the program starts, so even the start-up's legacy conversion is reported; unset, a
    // route unlock is only saved and announced.
    using RouteUnlockReport = void (*)(std::int32_t ID);
    static constinit inline RouteUnlockReport ReportRouteUnlock = nullptr;

    // One entry per character, keys 1 to the Characters table's row count.
    static inline std::map<std::int32_t, Character> Data_Character;
    // Events the story has marked: no duplicates, insertion order.
    static inline std::vector<std::int32_t> Data_EventLog;

    // The current story node (memory only).
    static std::int32_t Data_ID() { return m_Data_ID; }
    // Moves to another node in memory; SaveData_GameData saves it later.
    static void Data_ID(std::int32_t value) { m_Data_ID = value; }
    // Saves a node id at "Data_GameData.txt?tag=ID" without changing memory; false when the write failed.
    static bool Data_ID_Save(std::int32_t value);
    // The current route, 0 when none was saved.
    static std::int32_t Data_RouteID();
    // Saves the current route, then announces it (Hooks.CurrentRouteChanged); false when the write failed.
    static bool Data_RouteID(std::int32_t value);
    // The saved music name; empty (and a warning) when none was ever saved.
    static std::string Data_Music();
    // Saves the music name; false when the write failed.
    static bool Data_Music(const std::string& value);
    // Whether the story was completed once.
    static bool Data_GameComplete();
    // Saves the completion flag; false when the write failed.
    static bool Data_GameComplete(bool value);
    // The day index of the current node: id / 10000000 - 1, where a node above 89999999
    // stands for its first success link.
    static std::int32_t Data_Date();

    // Fresh memory: empty event log, the saved node (LoadData_ID), default characters 1..N.
    static void InitializeData();
    // The saved node id; 10000100 when absent or 0.
    static std::int32_t LoadData_ID();
    // Keeps the running conversation from outliving the progress it belongs to. When the
    // progress file was damaged without a good copy, or its node is not a node (a value
    // of another type, or one that does not read), the story cannot go on from where it
    // was: the conversation and that file are dropped and memory starts afresh at the
    // opening. False when that happened, for the player to be told; finished chapters'
    // conversations, collections and endings stay.
    static bool ReconcileProgress();

    // Character lookups. An id outside Data_Character is logged and has no effect;
    // getters then give a default character's values.
    // The character's Unlocked flag.
    static bool GetCharacterUnlocked(std::int32_t ID);
    // Sets the character's Unlocked flag in memory.
    static void SetCharacterUnlocked(std::int32_t ID, bool Value);
    // The character's reliability.
    static std::int32_t GetReliability(std::int32_t ID);
    // Adds with clamping to 0..100; an unlocked character announces the requested change.
    static void AddReliability(std::int32_t ID, std::int32_t Value);
    // Sets the value clamped to 0..100.
    static void SetReliability(std::int32_t ID, std::int32_t value);
    // Sets characters 2 to 5 from the checkpoint record, unclamped; an unknown record changes nothing.
    static void SetReliability(std::int32_t CheckpointID);
    // Every character's reliability becomes 0.
    static void ResetReliability();

    // Saves the flag; a first unlock announces itself. False when the write failed.
    static bool SetAchievement(std::int32_t ID, bool Value);
    // The saved achievement flag; false when absent.
    static bool GetAchievement(std::int32_t ID);
    // Saves the flag without announcing it; false when the write failed.
    static bool SetHistory(std::int32_t ID, bool Value);
    // The saved history flag; false when absent.
    static bool GetHistory(std::int32_t ID);
    // Sends the route-unlock analytics event (every call), announces it, saves the flag;
    // false when the write failed.
    static bool UnlockRoute(std::int32_t ID);
    // Whether the route was unlocked; false when absent.
    static bool GetRoute(std::int32_t ID);

    // Appends the id unless present.
    static void SetEventLog(std::int32_t ID);
    // Whether the event log holds the id.
    static bool GetEventLog(std::int32_t ID);
    // Empties the event log.
    static void ResetEventLog();

    // Appends the information id to an existing character unless present.
    static void AddCharacterInformation(std::int32_t ID, std::int32_t DataID);
    // The character's information count; 1 when the id is not in the map.
    static std::int32_t GetInformationsCount(std::int32_t ID);
    // The character's information ids sorted ascending (a copy); nothing when the id is
    // negative or above 8.
    static std::optional<std::vector<std::int32_t>> GetCharacterData_Informations(std::int32_t ID);

    // Saves the node, the characters and the event log in one write of their file;
    // false, with the file unchanged, when it fails.
    static bool SaveData_GameData();
    // Replaces memory with the saved node, characters and event log; false, changing
    // nothing, when the file does not exist. A tag the file lacks leaves its member as it
    // was (logged); an absent node reads as 10000100.
    static bool LoadData_GameData();
    // Saves the chapter-start snapshot of characters and event log in one write; false,
    // with the snapshot unchanged, when it fails.
    static bool SaveData_OnChapterStart();
    // Restores the snapshot into memory (not the node); false when there is none.
    static bool LoadData_OnChapterStart();

    // Saves the lines at "Data_ChatData.txt?tag={ID}"; false when the write failed.
    static bool SaveData_ChatData(std::int32_t ID, const std::vector<GameChatData::Data>& DATA);
    // The saved lines, or an empty list.
    static std::vector<GameChatData::Data> LoadData_ChatData(std::int32_t ID);
    // Deletes the saved lines if present; false only when a delete failed.
    static bool DeleteData_ChatData(std::int32_t ID);
    // Whether "Data_ChatData.txt?tag={ID}" exists.
    static bool CheckChatDataFileExistsFromSave(std::int32_t ID);
    // Whether the legacy file "{DataPath}ChatHistory_{ID}.json" exists.
    static bool CheckChatDataFileExistsFromRes(std::int32_t ID);
    // Whether the saved lines exist, else whether the legacy file does.
    static bool CheckChatDataFileExists(std::int32_t ID);
    // The lines of the legacy file, or an empty list when it is absent or unreadable.
    static std::vector<GameChatData::OldData::Data> LoadData_OldChatData(std::int32_t ID);

    // The text asset at the resource path; false with content empty when it cannot be loaded.
    static bool LoadDataFromResources(const std::string& fileDir, std::string& content);

private:
    static inline std::int32_t m_Data_ID = 0;
};

}  // namespace quorvel
