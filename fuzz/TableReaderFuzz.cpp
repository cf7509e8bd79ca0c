// The table reader: the first byte picks the record type (in the registry's order),
// the rest is the table file. It is read exactly as the game reads it, then every
// record is printed as the table tool's dump prints it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/tables/RecordTypes.h"
#include "tools/tables/JsonRecord.h"
#include "tools/tables/LoadTable.h"

namespace {

template <class T>
void ReadAndDump(const std::vector<std::uint8_t>& bytes) {
    quorvel::tabletools::LoadResult loaded = quorvel::tabletools::LoadAsGame<T>(bytes);
    std::size_t records = 0;
    for (const T& record : quorvel::TableOf(static_cast<const T*>(nullptr))) {
        quorvel::tabletools::JsonLine(quorvel::tabletools::RecordToJson(record));
        ++records;
    }
    if (records > static_cast<std::size_t>(loaded.Report.Count)) quorvel::fuzzing::Broken("more records than were read");
    quorvel::Table::ClearAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    int pick = data[0];
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    int index = 0;
    int count = 0;
    quorvel::ForEachRecordType([&](auto) { ++count; });
    pick %= count;
    quorvel::ForEachRecordType([&](auto type) {
        using T = typename decltype(type)::type;
        if (index++ == pick) ReadAndDump<T>(bytes);
    });
    return 0;
}
