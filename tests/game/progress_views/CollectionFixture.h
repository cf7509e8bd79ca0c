/*
 * Fills the static tables and the character state that the collection views read, then leaves it
 * to each test to open the lobby. Records refer to one another by number: a character, history or
 * achievement record holds the ids of its pictures and texts, and those are added under the same
 * ids. SetUp runs the base set-up first, then adds the records, then resets the characters, so a
 * test can change any of this before it calls LoadLobby.
 */
#pragma once
// The collection views over the real scenes (StoryScreenTest): eight characters with
// portraits and walls, information entries of both kinds, seven history entries and
// three achievements with their pictures, and the English texts they show.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/state/GameData.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel::testing {

class CollectionTest : public StoryScreenTest {
protected:
    // Also the length of the portraits and names arrays below, which are indexed with id - 1; a
    // higher count needs more entries in both.
    static constexpr int kCharacters = 8;
    static constexpr int kHistories = 7;

    void SetUp() override {
        StoryScreenTest::SetUp();
        AddCollectionRecords();
        // Gives each id from 1 to 8 a default state, replacing whatever the base set-up left
        // there, so the state matches the records in the table.
        for (std::int32_t id = 1; id <= kCharacters; ++id) GameData::Data_Character[id] = Character{};
    }

    static void Picture(std::int32_t id, const char* path) {
        SourceList record;
        record.Num = id;
        record.Image = path;
        Table::SourceList.TryAdd(id, std::move(record));
    }
    static void AddCollectionRecords() {
        const char* portraits[] = {"saffa", "ostrin", "mirel", "tobin", "veyla", "quill", "renno", "mirel"};
        const char* names[] = {"Saffa", "Ostrin", "Mirel", "Tobin", "Veyla", "Quill", "Renno", "Extra"};
        // The fresh store's nameless characters make way for these.
        Table::Characters.Clear();
        // Each id fixes all the others. Id 3 gets name 8003, thumbnail 103 and background 203,
        // with the pictures "Thumbnail/mirel" and "Profile/mirel_wall". Id 8 reuses the mirel
        // pictures under its own ids and the name "Extra".
        for (std::int32_t id = 1; id <= kCharacters; ++id) {
            Characters record;
            record.Num = id;
            record.Name = 8000 + id;
            record.Thumbnail = 100 + id;
            record.Background = 200 + id;
            Table::Characters.TryAdd(id, std::move(record));
            const std::string portrait = portraits[id - 1];
            Picture(100 + id, ("Thumbnail/" + portrait).c_str());
            Picture(200 + id, ("Profile/" + portrait + "_wall").c_str());
            Text(8000 + id, names[id - 1]);
        }
        Picture(702, "Images/roof_fog");
        // The text goes under id + 500, so entry 9001 reads text 9501. Only 9004 names a picture,
        // the 702 added just above; the others pass 0.
        auto info = [](std::int32_t id, std::int32_t type, std::int32_t image, const char* text) {
            Informations record;
            record.Num = id;
            record.Content = id + 500;
            record.Type = type;
            record.Image = image;
            Table::Informations.TryAdd(id, std::move(record));
            Text(id + 500, text);
        };
        info(9001, 0, 0, "Runs the clinic.");
        info(9003, 1, 0, "Walked the causeway the night Renno vanished.");
        info(9004, 0, 702, "Photographs the fog every evening.");
        const char* histories[] = {"History/hist_knocking_night", "History/hist_tobins_window", "History/hist_signal_tower"};
        // Seven entries share three pictures through i % 3: entry 6004 (i = 3) uses picture 401
        // again, like 6001. Titles start at 6001 and descriptions at 6501.
        for (std::int32_t i = 0; i < kHistories; ++i) {
            History record;
            record.Num = 6001 + i;
            record.Image_Code = 401 + i % 3;
            record.RelatedDataID = 6501 + i;
            Table::History.TryAdd(record.Num, std::move(record));
            Text(6001 + i, ("History " + std::to_string(i + 1)).c_str());
            Text(6501 + i, ("What happened " + std::to_string(i + 1)).c_str());
        }
        for (std::int32_t i = 0; i < 3; ++i) Picture(401 + i, histories[i]);
        const char* badges[] = {"Achievement/ach_wrong_number", "Achievement/ach_left_hand_rail", "Achievement/ach_bell_ringer"};
        // Numbered like the history entries: badge 2001 has picture 301, its title under 2001 and
        // its description under 2501.
        for (std::int32_t i = 0; i < 3; ++i) {
            Achievements record;
            record.Num = 2001 + i;
            record.Image_Code = 301 + i;
            record.RelatedDataID = 2501 + i;
            Table::Achievements.TryAdd(record.Num, std::move(record));
            Picture(301 + i, badges[i]);
            Text(2001 + i, ("Badge " + std::to_string(i + 1)).c_str());
            Text(2501 + i, ("Earned " + std::to_string(i + 1)).c_str());
        }
        const std::pair<std::int32_t, const char*> texts[] = {
            {6, "Followers"}, {7, "Reliability"}, {8, "Everyone you meet appears below."}, {11, "History"}, {12, "Achievements"},
            {5, "Timeline"}, {13, "Settings"}, {31, "Quit the game?"}, {32, "Quit"}, {33, "Stay"},
            {37, "Nothing is known yet."}};
        for (const auto& [id, text] : texts) Text(id, text);
    }

    // Loads the lobby and runs its Setup, without stepping.
    void LoadLobby() {
        engine::SceneManager::Of(engine).LoadScene(1);
        // The controller must exist as soon as the scene is loaded, before any frame. A failure
        // here returns only from this helper, not from the test that called it.
        ASSERT_NE(LobbySceneUIController::Instance.Get(), nullptr);
        LobbySceneUIController::Instance->Setup();
    }
    // Counts the back-key handlers of whichever scene is active at the call, so compare counts
    // taken in the same scene.
    std::size_t Handlers() { return ActiveSceneRoot(engine)->OnESCActionStack->size(); }
};

}  // namespace quorvel::testing
