/*
 * Finds the record type, reads the file, loads it into the global tables and prints what they then
 * hold. The tables are shared state, so they are emptied again after printing.
 */
#include "tools/tables/Dump.h"

#include "engine/io/DataSource.h"
#include "tools/tables/ExitCode.h"
#include "tools/tables/JsonRecord.h"
#include "tools/tables/LoadTable.h"
#include "tools/tables/RecordTypes.h"

namespace quorvel::tabletools {

int RunDump(const std::string& file, const std::string& typeName, std::ostream& out, std::ostream& err) {
    std::string type = typeName.empty() ? TypeNameOfFile(file) : typeName;
    // The empty visitor only asks whether the name is known, so a wrong type is reported before
    // the file is read.
    bool known = VisitRecordType(type, [](auto) {});
    if (!known) {
        err << "quorvel-tables dump: no table type is named \"" << type << "\"; use --type NAME\n";
        return kExitUsage;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!engine::FileDataSource::ReadWholeFile(file, bytes, error)) {
        err << "quorvel-tables dump: cannot read " << file << ": " << error << "\n";
        return kExitFailed;
    }
    int code = kExitOk;
    VisitRecordType(type, [&](auto identity) {
        using T = typename decltype(identity)::type;
        LoadResult loaded = LoadAsGame<T>(bytes);
        for (const engine::Debug::Message& message : loaded.Messages) WriteLogMessage(err, message);
        for (const T& record : TableOf(static_cast<const T*>(nullptr))) out << JsonLine(RecordToJson(record)) << "\n";
        Table::ClearAll();
        // The records that did load are printed by now; a malformed file changes only the exit
        // code.
        if (loaded.Malformed()) code = kExitFailed;
    });
    return code;
}

}  // namespace quorvel::tabletools
