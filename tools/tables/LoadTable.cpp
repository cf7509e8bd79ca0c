/*
 * Derives a record type's name from a table's file name and prints the loader's captured messages.
 */
#include "tools/tables/LoadTable.h"

#include <filesystem>

namespace quorvel::tabletools {

std::string TypeNameOfFile(std::string_view path) {
    std::string name = std::filesystem::path(path).filename().string();
    constexpr std::string_view suffix = ".bytes";
    // The strict comparison leaves a file named just ".bytes" unchanged instead of giving an empty
    // name.
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    return name;
}

void WriteLogMessage(std::ostream& out, const engine::Debug::Message& message) {
    out << "[" << engine::LogLevelName(message.Level) << "] " << message.Text << "\n";
}

}  // namespace quorvel::tabletools
