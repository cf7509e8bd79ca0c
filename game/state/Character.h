#pragma once
// One character's saved progress, and its record serialiser for the save library.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/tables/TagManager.h"

namespace quorvel {

struct Character {
    // Ids of the information entries the player has unlocked, in unlock order, no duplicates.
    std::vector<std::int32_t> Information;
    // The reliability stat, kept within 0 to 100 by the clamping operations.
    std::int32_t Reliability = 0;
    // The character has been introduced; only unlocked characters announce reliability changes.
    bool Unlocked = false;
    // Saved and loaded with the record; nothing sets it.
    bool Updated = false;

    // No information, reliability 0, locked, not updated.
    Character() = default;
    // Takes the fields in declaration order. Legacy conversion passes the negation of a
    // legacy "locked" flag as unlocked.
    Character(std::vector<std::int32_t> information, std::int32_t reliability, bool unlocked, bool updated)
        : Information(std::move(information)), Reliability(reliability), Unlocked(unlocked), Updated(updated) {}

    bool operator==(const Character&) const = default;
};

// Registers the save library's serialiser of Character, named "Character": Information
// (list of 32-bit integers), Reliability (32-bit integer), Unlocked, Updated (booleans).
void SaveUserType_Character();

// The key in GameData::Data_Character of the character a story parameter names (Saffa 1,
// Ostrin 2, Mirel 3, Tobin 4, Veyla 5, Quill 6, Renno 7); nothing for other parameters.
std::optional<std::int32_t> CharacterIdOf(TagManager::Table::Tag::Parameter parameter);

}  // namespace quorvel
