#pragma once
// Finding the game's record types by name, and telling the text tables apart.

#include <string_view>
#include <type_traits>

#include "game/localisation/Language.h"
#include "game/tables/RecordTypes.h"

namespace quorvel::tabletools {

// True for the twelve text record types, Multilingual_Eng and its siblings.
template <class T>
inline constexpr bool IsTextRecord = std::is_base_of_v<MultilingualRecord<T>, T>;

// The language of a text record type, read from its name ("Multilingual_Jpn" -> Jpn).
template <class T>
    requires IsTextRecord<T>
Language LanguageOf() {
    constexpr std::string_view prefix = "Multilingual_";
    return ParseEnum<Language>(T::TypeName.substr(prefix.size())).value_or(Language::NONE);
}

// Calls f(std::type_identity<T>{}) for the registered record type named `name` and
// returns true; false, calling nothing, when no registered type has that name.
template <class F>
bool VisitRecordType(std::string_view name, F&& f) {
    bool found = false;
    ForEachRecordType([&](auto type) {
        using T = typename decltype(type)::type;
        if (!found && T::TypeName == name) {
            found = true;
            f(type);
        }
    });
    return found;
}

}  // namespace quorvel::tabletools
