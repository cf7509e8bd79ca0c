/*
 * Swaps rebuilt tables into the running game: a file's name without its suffix selects the record
 * type, whose registry table is emptied and then refilled from the file's bytes.
 */
#include "app/preview/TableSwap.h"

#include <string_view>

#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"
#include "tools/tables/RecordTypes.h"

namespace quorvel::preview {

int ReplaceTables(const std::vector<tabletools::OutputFile>& tables) {
    constexpr std::string_view kSuffix = ".bytes";
    int replaced = 0;
    for (const tabletools::OutputFile& file : tables) {
        std::string_view name = file.Name;
        if (!name.ends_with(kSuffix)) continue;
        name.remove_suffix(kSuffix.size());
        tabletools::VisitRecordType(name, [&](auto type) {
            using T = typename decltype(type)::type;
            auto& table = TableOf(static_cast<const T*>(nullptr));
            // Tested before the Clear below, since afterwards a loaded text table would look the
            // same as one never loaded.
            if (tabletools::IsTextRecord<T> && table.Empty()) return;
            table.Clear();
            MemoryStream stream(file.Bytes);
            BinaryReader reader(stream);
            ReadTableFile<T>(reader, stream);
            ++replaced;
        });
    }
    return replaced;
}

}  // namespace quorvel::preview
