#pragma once
// Moves a save of the earlier JSON format (in GameData::DataPath) into the current save
// layout, once: each legacy file found is read, written to the new files and tags, and
// deleted. Each file's values are written in one commit with a mark that the file is
// converted, so a kill or a failed write converts all of them or none, and a file that
// was converted but not deleted is only deleted at the next start. A legacy value
// fills only a tag the save does not have yet: what is there is newer. A file that
// cannot be read, is not a JSON object, or whose values could not be written stays in
// place (logged) and is tried again at the next start. Runs at start-up after
// GameData::InitializeData, in the order of the operations below.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/Character.h"

namespace quorvel {

class OldDataConverter {
public:
    // "GameState.json".
    struct GameState {
        std::int32_t ID = 0;
        std::int32_t RouteID = 0;
        std::vector<std::int32_t> CriticalEventIDs;
        bool isPlaying = false;
        std::string PlayedMusic;
        bool GameCompleted = false;

        template <class V>
        void Fields(V& v) {
            v("ID", ID);
            v("RouteID", RouteID);
            v("CriticalEventIDs", CriticalEventIDs);
            v("isPlaying", isPlaying);
            v("PlayedMusic", PlayedMusic);
            v("GameCompleted", GameCompleted);
        }
    };

    // One character of "CharacterData_Master.json" / "CharacterData_Temp.json".
    struct CharacterStatus {
        // The key an element must have to count as a record.
        static constexpr std::string_view RequiredKey = "Locked";
        bool Locked = false;
        std::int32_t State = 0;
        std::int32_t Reliability = 0;
        std::vector<std::int32_t> Information;

        template <class V>
        void Fields(V& v) {
            v("Locked", Locked);
            v("State", State);
            v("Reliability", Reliability);
            v("Information", Information);
        }
    };

    struct CharactersData {
        // By position; a position that holds no record is empty.
        std::vector<std::optional<CharacterStatus>> data;

        template <class V>
        void Fields(V& v) {
            v("data", data);
        }
    };

    // One position of "Route.json", "History.json" or "Achievement.json".
    struct AchievementData {
        static constexpr std::string_view RequiredKey = "Locked";
        bool Locked = false;
        std::int32_t State = 0;

        template <class V>
        void Fields(V& v) {
            v("Locked", Locked);
            v("State", State);
        }
    };

    struct AchievementsData {
        // By position; a position that holds no record is empty.
        std::vector<std::optional<AchievementData>> data;

        template <class V>
        void Fields(V& v) {
            v("data", data);
        }
    };

    // Per position of "Route.json": 1 a route (the next key of the Route table), 2 not a route.
    static constexpr std::array<std::uint8_t, 51> RouteSlots = {
        1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1,
        2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 2};
    // The history id of each position of "History.json".
    static constexpr std::array<std::uint16_t, 23> HistoryIds = {
        50000, 50100, 50101, 50200, 50310, 50311, 50320, 50321, 50410, 50411, 50420, 50421,
        50510, 50511, 50520, 50610, 50611, 50620, 50621, 50710, 50711, 50720, 50721};
    // The achievement id of each position of "Achievement.json".
    static constexpr std::array<std::uint16_t, 26> AchievementIds = {
        10000, 10010, 10011, 10012, 10020, 10030, 10031, 10040, 10041, 10042, 10050, 10051, 10060,
        10061, 10062, 10070, 10071, 10072, 10073, 10074, 10075, 10076, 10080, 10081, 10082, 10083};

    // Node, route, event log, music, completion and review flag from "GameState.json".
    void ConvertOldGameState();
    // The running conversation from "ChatHistory_Temp.json" (lines of type 1 dropped,
    // type 8 become name lines).
    void ConvertOldChatData();
    // "CharacterData_Master.json" seeds the chapter-start snapshot and the current
    // characters; "CharacterData_Temp.json" then overrides the current ones.
    void ConvertOldCharacterData();
    // Unlocked route positions of "Route.json" unlock the matching Route table keys; a
    // position beyond the table's keys is skipped (logged), and with an empty Route
    // table the file waits for the next start.
    void ConvertOldRouteData();
    // Every position of "History.json" becomes its history flag.
    void ConvertOldHistoryData();
    // Every position of "Achievement.json" becomes its achievement flag, without notifications.
    void ConvertOldAchievementData();
    // Every conversion above, in that order (the start-up's pass).
    void ConvertAll();

private:
    // Characters 1 to 7 from the entries at positions 0 to 6; a missing position gives a
    // default character (logged), later positions are ignored.
    static std::map<std::int32_t, Character> BuildCharacters(const CharactersData& source, const std::string& path);
    // The flags of a History or Achievement file under their ids.
    template <std::size_t N>
    static void ConvertFlags(const char* log, const char* file, std::string_view saveFile,
                             const std::array<std::uint16_t, N>& ids);
};

}  // namespace quorvel
