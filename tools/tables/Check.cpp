/*
 * Goes through the files twice. The first pass just looks up the table type of each name, so a bad
 * name ends the command before a file is read. The second reads and loads each file and splits the
 * loader's messages between the two streams; a bad file sets the exit code, but the files after it
 * are still checked.
 */
#include "tools/tables/Check.h"

#include "engine/io/DataSource.h"
#include "tools/tables/ExitCode.h"
#include "tools/tables/LoadTable.h"
#include "tools/tables/RecordTypes.h"

namespace quorvel::tabletools {

int RunCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    for (const std::string& file : files) {
        // The empty visitor makes this a plain lookup that tells whether the type exists.
        if (!VisitRecordType(TypeNameOfFile(file), [](auto) {})) {
            err << "quorvel-tables check: " << file << ": no table type is named \"" << TypeNameOfFile(file)
                << "\"\n";
            return kExitUsage;
        }
    }
    int code = kExitOk;
    for (const std::string& file : files) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!engine::FileDataSource::ReadWholeFile(file, bytes, error)) {
            err << "quorvel-tables check: cannot read " << file << ": " << error << "\n";
            code = kExitFailed;
            continue;
        }
        VisitRecordType(TypeNameOfFile(file), [&](auto identity) {
            using T = typename decltype(identity)::type;
            LoadResult loaded = LoadAsGame<T>(bytes);
            // Empties the tables before the next file is loaded; from here on just loaded is read.
            Table::ClearAll();
            for (const engine::Debug::Message& message : loaded.Messages) {
                if (message.Level == engine::LogLevel::Log && message.Text == loaded.CompletionLine) {
                    out << message.Text << "\n";
                } else {
                    WriteLogMessage(err, message);
                }
            }
            if (loaded.Malformed()) code = kExitFailed;
        });
    }
    return code;
}

}  // namespace quorvel::tabletools
