/*
 * Leads from a record type to its dictionary in the registry, and empties all the dictionaries at
 * once. Template code that knows a record only as a type parameter calls TableOf with a null
 * pointer of that type, and overload resolution picks the dictionary; Record::Regist does this
 * before its TryAdd. A record type needs a line both among the overloads and in ClearAll, and
 * nothing here ties the two lists together.
 */
#include "game/tables/Table.h"

namespace quorvel {

// The pointer serves by its type alone and is not read, so null will do: a null const Route*
// selects the overload that returns Table::Route. The Table:: prefix is needed because the plain
// name at this scope is the record type.
TableDictionary<Achievements>& TableOf(const Achievements*) { return Table::Achievements; }
TableDictionary<Characters>& TableOf(const Characters*) { return Table::Characters; }
TableDictionary<ChatData>& TableOf(const ChatData*) { return Table::ChatData; }
TableDictionary<Checkpoint>& TableOf(const Checkpoint*) { return Table::Checkpoint; }
TableDictionary<Credit>& TableOf(const Credit*) { return Table::Credit; }
TableDictionary<Death>& TableOf(const Death*) { return Table::Death; }
TableDictionary<Dream>& TableOf(const Dream*) { return Table::Dream; }
TableDictionary<End>& TableOf(const End*) { return Table::End; }
TableDictionary<History>& TableOf(const History*) { return Table::History; }
TableDictionary<Informations>& TableOf(const Informations*) { return Table::Informations; }
TableDictionary<LobbyDialog>& TableOf(const LobbyDialog*) { return Table::LobbyDialog; }
TableDictionary<Multilingual_CNS>& TableOf(const Multilingual_CNS*) { return Table::Multilingual_CNS; }
TableDictionary<Multilingual_CNT>& TableOf(const Multilingual_CNT*) { return Table::Multilingual_CNT; }
TableDictionary<Multilingual_Eng>& TableOf(const Multilingual_Eng*) { return Table::Multilingual_Eng; }
TableDictionary<Multilingual_Esp>& TableOf(const Multilingual_Esp*) { return Table::Multilingual_Esp; }
TableDictionary<Multilingual_Fre>& TableOf(const Multilingual_Fre*) { return Table::Multilingual_Fre; }
TableDictionary<Multilingual_Ger>& TableOf(const Multilingual_Ger*) { return Table::Multilingual_Ger; }
TableDictionary<Multilingual_Idn>& TableOf(const Multilingual_Idn*) { return Table::Multilingual_Idn; }
TableDictionary<Multilingual_Jpn>& TableOf(const Multilingual_Jpn*) { return Table::Multilingual_Jpn; }
TableDictionary<Multilingual_Kor>& TableOf(const Multilingual_Kor*) { return Table::Multilingual_Kor; }
TableDictionary<Multilingual_PRT>& TableOf(const Multilingual_PRT*) { return Table::Multilingual_PRT; }
TableDictionary<Multilingual_Rus>& TableOf(const Multilingual_Rus*) { return Table::Multilingual_Rus; }
TableDictionary<Multilingual_Tha>& TableOf(const Multilingual_Tha*) { return Table::Multilingual_Tha; }
TableDictionary<Notification>& TableOf(const Notification*) { return Table::Notification; }
TableDictionary<PR>& TableOf(const PR*) { return Table::PR; }
TableDictionary<Prologue>& TableOf(const Prologue*) { return Table::Prologue; }
TableDictionary<Route>& TableOf(const Route*) { return Table::Route; }
TableDictionary<SourceList>& TableOf(const SourceList*) { return Table::SourceList; }

// The order is free, since each dictionary holds its own records, texts and index. Pointers and
// references into the records end here, while a record copied out earlier stays usable because its
// texts own their bytes. A dictionary left out would keep its records and refuse a reloaded one
// with the same key.
void Table::ClearAll() {
    Achievements.Clear();
    Characters.Clear();
    ChatData.Clear();
    Checkpoint.Clear();
    Credit.Clear();
    Death.Clear();
    Dream.Clear();
    End.Clear();
    History.Clear();
    Informations.Clear();
    LobbyDialog.Clear();
    Multilingual_CNS.Clear();
    Multilingual_CNT.Clear();
    Multilingual_Eng.Clear();
    Multilingual_Esp.Clear();
    Multilingual_Fre.Clear();
    Multilingual_Ger.Clear();
    Multilingual_Idn.Clear();
    Multilingual_Jpn.Clear();
    Multilingual_Kor.Clear();
    Multilingual_PRT.Clear();
    Multilingual_Rus.Clear();
    Multilingual_Tha.Clear();
    Notification.Clear();
    PR.Clear();
    Prologue.Clear();
    Route.Clear();
    SourceList.Clear();
}

}  // namespace quorvel
