/*
 * Both loaders empty the global table registry and refill it through ReadInto, which hands raw
 * bytes to the game's table reader. One takes the bytes from files and collects errors, the other
 * takes them from build outputs and ignores the read reports. Either way, whatever the registry
 * held before is gone.
 */
#include "tools/tables/TableFolder.h"

#include "engine/core/Debug.h"
#include "engine/io/DataSource.h"
#include "tools/tables/LoadTable.h"
#include "tools/tables/RecordTypes.h"

namespace quorvel::tabletools {

namespace {

template <class T>
TableFileReport ReadInto(const std::vector<std::uint8_t>& bytes) {
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    return ReadTableFile<T>(reader, stream);
}

}  // namespace

bool LoadTableFolder(const std::filesystem::path& folder, std::vector<std::string>& errors) {
    Table::ClearAll();
    engine::Debug::Capture quiet;
    // The caller's list may already hold errors, so success is judged by growth, not by emptiness.
    const std::size_t before = errors.size();
    ForEachRecordType([&](auto type) {
        using T = typename decltype(type)::type;
        // Of the text record types only the English one is read; the others are skipped, so their
        // absence is no error.
        if constexpr (!IsTextRecord<T> || std::is_same_v<T, Multilingual_Eng>) {
            const std::filesystem::path file = folder / (std::string(T::TypeName) + ".bytes");
            std::vector<std::uint8_t> bytes;
            std::string error;
            if (!engine::FileDataSource::ReadWholeFile(file.string(), bytes, error)) {
                errors.push_back(engine::Str(file.generic_string(), ": cannot be read: ", error));
                // Leaves only the lambda for this type; the loop goes on to the next one.
                return;
            }
            TableFileReport report = ReadInto<T>(bytes);
            if (report.Stopped || report.Dropped > 0) {
                errors.push_back(engine::Str(file.generic_string(), ": malformed; ", report.Count, " records read"));
            }
        }
    });
    return errors.size() == before;
}

void LoadBuiltTables(const std::vector<OutputFile>& outputs) {
    Table::ClearAll();
    engine::Debug::Capture quiet;
    for (const OutputFile& output : outputs) {
        // Cutting the suffix turns a file name into the type name that selects the record type.
        VisitRecordType(output.Name.substr(0, output.Name.size() - std::string_view(".bytes").size()), [&](auto type) {
            using T = typename decltype(type)::type;
            if constexpr (!IsTextRecord<T> || std::is_same_v<T, Multilingual_Eng>) ReadInto<T>(output.Bytes);
        });
    }
}

}  // namespace quorvel::tabletools
