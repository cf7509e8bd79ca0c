#pragma once
// Every registered record type, in the registry's order. Generic code (the loader's
// load operations by name, the table tools) walks this one list:
//   ForEachRecordType([&](auto type) { using T = typename decltype(type)::type; ... });

#include <type_traits>

#include "game/tables/Table.h"

namespace quorvel {

template <class F>
void ForEachRecordType(F&& f) {
    f(std::type_identity<Achievements>{});
    f(std::type_identity<Characters>{});
    f(std::type_identity<ChatData>{});
    f(std::type_identity<Checkpoint>{});
    f(std::type_identity<Credit>{});
    f(std::type_identity<Death>{});
    f(std::type_identity<Dream>{});
    f(std::type_identity<End>{});
    f(std::type_identity<History>{});
    f(std::type_identity<Informations>{});
    f(std::type_identity<LobbyDialog>{});
    f(std::type_identity<Multilingual_CNS>{});
    f(std::type_identity<Multilingual_CNT>{});
    f(std::type_identity<Multilingual_Eng>{});
    f(std::type_identity<Multilingual_Esp>{});
    f(std::type_identity<Multilingual_Fre>{});
    f(std::type_identity<Multilingual_Ger>{});
    f(std::type_identity<Multilingual_Idn>{});
    f(std::type_identity<Multilingual_Jpn>{});
    f(std::type_identity<Multilingual_Kor>{});
    f(std::type_identity<Multilingual_PRT>{});
    f(std::type_identity<Multilingual_Rus>{});
    f(std::type_identity<Multilingual_Tha>{});
    f(std::type_identity<Notification>{});
    f(std::type_identity<PR>{});
    f(std::type_identity<Prologue>{});
    f(std::type_identity<Route>{});
    f(std::type_identity<SourceList>{});
}

}  // namespace quorvel
