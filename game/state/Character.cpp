/*
 * Writes and reads a character's saved record and maps story parameters to character ids.
 */
#include "game/state/Character.h"

#include "engine/storage/SaveTypes.h"

namespace quorvel {
namespace {

// No field names are passed, so ReadCharacter has to read the same types in the same order; a
// change to one function needs the matching change in the other.
void WriteCharacter(engine::SaveWriter& w, const Character& c) {
    w.Int32List(c.Information);
    w.Int32(c.Reliability);
    w.Bool(c.Unlocked);
    w.Bool(c.Updated);
}

void ReadCharacter(engine::SaveReader& r, Character& c) {
    c.Information = r.Int32List();
    c.Reliability = r.Int32();
    c.Unlocked = r.Bool();
    c.Updated = r.Bool();
}

}  // namespace

void SaveUserType_Character() { engine::SaveTypes::Register<Character>("Character", WriteCharacter, ReadCharacter); }

std::optional<std::int32_t> CharacterIdOf(TagManager::Table::Tag::Parameter parameter) {
    using P = TagManager::Table::Tag::Parameter;
    switch (parameter) {
        case P::Saffa: return 1;
        case P::Ostrin: return 2;
        case P::Mirel: return 3;
        case P::Tobin: return 4;
        case P::Veyla: return 5;
        case P::Quill: return 6;
        case P::Renno: return 7;
        // Parameters that name no character give nullopt, so callers must test the result before
        // using it as a key.
        default: return std::nullopt;
    }
}

}  // namespace quorvel
