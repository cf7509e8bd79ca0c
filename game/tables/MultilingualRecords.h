/*
 * Gives each language its own record type over one shared layout, so that the language tables load
 * through the same code yet stay in separate dictionaries. ReadTableFile fills a record through
 * Fields, and the overload of TableOf for that type decides which dictionary keeps it.
 */
#pragma once
// The text tables, one record type per language, identical apart from their names and
// registry dictionaries: a text id and the text.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

// Derived must be the inheriting struct itself: ReadTableFile reads in place only if Record<T> is
// a base of T, which another language's name here would break.
template <class Derived>
struct MultilingualRecord : Record<Derived> {
    // The text id.
    std::int32_t Num = 0;
    // The text in the table's language.
    RecordText Content;

    // The order of these calls is the file's byte order. MinimumBytesCounter walks them too: 4
    // bytes for the number and 1 for the text's length make 5, so 1000 remaining bytes are judged
    // to hold at most 200 records.
    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        // With an arena, the reader leaves a view of bytes kept there, so the text depends on that
        // arena staying alive.
        v("Content", Content);
    }
};

struct Multilingual_CNS : MultilingualRecord<Multilingual_CNS> {
    // Starts this table's log lines, such as "Multilingual_CNS Complete : 12, 1234".
    static constexpr std::string_view TypeName = "Multilingual_CNS";
};
// The argument only selects the overload; ReadTableFile passes a null pointer, so it must not be
// dereferenced.
TableDictionary<Multilingual_CNS>& TableOf(const Multilingual_CNS*);

struct Multilingual_CNT : MultilingualRecord<Multilingual_CNT> {
    static constexpr std::string_view TypeName = "Multilingual_CNT";
};
TableDictionary<Multilingual_CNT>& TableOf(const Multilingual_CNT*);

struct Multilingual_Eng : MultilingualRecord<Multilingual_Eng> {
    static constexpr std::string_view TypeName = "Multilingual_Eng";
};
TableDictionary<Multilingual_Eng>& TableOf(const Multilingual_Eng*);

struct Multilingual_Esp : MultilingualRecord<Multilingual_Esp> {
    static constexpr std::string_view TypeName = "Multilingual_Esp";
};
TableDictionary<Multilingual_Esp>& TableOf(const Multilingual_Esp*);

struct Multilingual_Fre : MultilingualRecord<Multilingual_Fre> {
    static constexpr std::string_view TypeName = "Multilingual_Fre";
};
TableDictionary<Multilingual_Fre>& TableOf(const Multilingual_Fre*);

struct Multilingual_Ger : MultilingualRecord<Multilingual_Ger> {
    static constexpr std::string_view TypeName = "Multilingual_Ger";
};
TableDictionary<Multilingual_Ger>& TableOf(const Multilingual_Ger*);

struct Multilingual_Idn : MultilingualRecord<Multilingual_Idn> {
    static constexpr std::string_view TypeName = "Multilingual_Idn";
};
TableDictionary<Multilingual_Idn>& TableOf(const Multilingual_Idn*);

struct Multilingual_Jpn : MultilingualRecord<Multilingual_Jpn> {
    static constexpr std::string_view TypeName = "Multilingual_Jpn";
};
TableDictionary<Multilingual_Jpn>& TableOf(const Multilingual_Jpn*);

struct Multilingual_Kor : MultilingualRecord<Multilingual_Kor> {
    static constexpr std::string_view TypeName = "Multilingual_Kor";
};
TableDictionary<Multilingual_Kor>& TableOf(const Multilingual_Kor*);

struct Multilingual_PRT : MultilingualRecord<Multilingual_PRT> {
    static constexpr std::string_view TypeName = "Multilingual_PRT";
};
TableDictionary<Multilingual_PRT>& TableOf(const Multilingual_PRT*);

struct Multilingual_Rus : MultilingualRecord<Multilingual_Rus> {
    static constexpr std::string_view TypeName = "Multilingual_Rus";
};
TableDictionary<Multilingual_Rus>& TableOf(const Multilingual_Rus*);

// A further language needs the same three parts: a struct naming itself as Derived, its TypeName
// and its own TableOf overload.
struct Multilingual_Tha : MultilingualRecord<Multilingual_Tha> {
    static constexpr std::string_view TypeName = "Multilingual_Tha";
};
TableDictionary<Multilingual_Tha>& TableOf(const Multilingual_Tha*);

}  // namespace quorvel
