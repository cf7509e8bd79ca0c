/*
 * Holds the dictionaries as static members of a class that cannot be instantiated, so the whole
 * program shares one set and reaches a table by name, as in Table::Route.Find(7). Generic code
 * that has only the type goes through the TableOf overloads, which return these same objects. A
 * new record type needs its header and a member here, a TableOf overload, a line in ClearAll, and
 * an entry both in ForEachRecordType and in the loader's list of operations.
 */
#pragma once
// The registry of loaded tables: one dictionary per record type, keyed by the
// record's Num, filled only by the records' Regist and living for the whole run.

#include "game/tables/Achievements.h"
#include "game/tables/Characters.h"
#include "game/tables/ChatData.h"
#include "game/tables/Checkpoint.h"
#include "game/tables/Credit.h"
#include "game/tables/Death.h"
#include "game/tables/Dream.h"
#include "game/tables/End.h"
#include "game/tables/History.h"
#include "game/tables/Informations.h"
#include "game/tables/LobbyDialog.h"
#include "game/tables/Notification.h"
#include "game/tables/PR.h"
#include "game/tables/Prologue.h"
#include "game/tables/Route.h"
#include "game/tables/SourceList.h"
#include "game/tables/MultilingualRecords.h"

namespace quorvel {

class Table {
public:
    Table() = delete;

    // Each member has the name of its record type and hides it inside the class, so the type has
    // to be written with quorvel::. Being inline, the members are defined right here, once for all
    // the sources that include this header.
    static inline TableDictionary<quorvel::Achievements> Achievements;
    static inline TableDictionary<quorvel::Characters> Characters;
    static inline TableDictionary<quorvel::ChatData> ChatData;
    static inline TableDictionary<quorvel::Checkpoint> Checkpoint;
    static inline TableDictionary<quorvel::Credit> Credit;
    static inline TableDictionary<quorvel::Death> Death;
    static inline TableDictionary<quorvel::Dream> Dream;
    static inline TableDictionary<quorvel::End> End;
    static inline TableDictionary<quorvel::History> History;
    static inline TableDictionary<quorvel::Informations> Informations;
    static inline TableDictionary<quorvel::LobbyDialog> LobbyDialog;
    // The Multilingual_ types share no dictionary: Num 5 in Multilingual_Eng and Num 5 in
    // Multilingual_Kor are two records, and clearing one table leaves the others filled.
    static inline TableDictionary<quorvel::Multilingual_CNS> Multilingual_CNS;
    static inline TableDictionary<quorvel::Multilingual_CNT> Multilingual_CNT;
    static inline TableDictionary<quorvel::Multilingual_Eng> Multilingual_Eng;
    static inline TableDictionary<quorvel::Multilingual_Esp> Multilingual_Esp;
    static inline TableDictionary<quorvel::Multilingual_Fre> Multilingual_Fre;
    static inline TableDictionary<quorvel::Multilingual_Ger> Multilingual_Ger;
    static inline TableDictionary<quorvel::Multilingual_Idn> Multilingual_Idn;
    static inline TableDictionary<quorvel::Multilingual_Jpn> Multilingual_Jpn;
    static inline TableDictionary<quorvel::Multilingual_Kor> Multilingual_Kor;
    static inline TableDictionary<quorvel::Multilingual_PRT> Multilingual_PRT;
    static inline TableDictionary<quorvel::Multilingual_Rus> Multilingual_Rus;
    static inline TableDictionary<quorvel::Multilingual_Tha> Multilingual_Tha;
    static inline TableDictionary<quorvel::Notification> Notification;
    static inline TableDictionary<quorvel::PR> PR;
    static inline TableDictionary<quorvel::Prologue> Prologue;
    static inline TableDictionary<quorvel::Route> Route;
    static inline TableDictionary<quorvel::SourceList> SourceList;

    // Empties every dictionary; for tests and tools that load several table sets.
    static void ClearAll();
};

}  // namespace quorvel
