#pragma once
// Loading one table file exactly as the game does, for the dump and check commands:
// the game's loader callback ReadTableFile<T> over the file's bytes, into the
// game's registry.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"

namespace quorvel::tabletools {

// What loading a file gave, and everything the loader logged meanwhile.
struct LoadResult {
    TableFileReport Report;
    std::vector<engine::Debug::Message> Messages;
    std::string CompletionLine;  // the loader's "<Type> Complete : <count>, <bytes>"

    // True when the loader stopped early or dropped a record.
    bool Malformed() const { return Report.Stopped || Report.Dropped > 0; }
};

// Empties the registry and reads the bytes into it with ReadTableFile<T>. The records
// stay in TableOf<T> for the caller; the next load empties the registry again.
template <class T>
LoadResult LoadAsGame(const std::vector<std::uint8_t>& bytes) {
    Table::ClearAll();
    LoadResult result;
    engine::Debug::Capture capture;
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    result.Report = ReadTableFile<T>(reader, stream);
    result.Messages = capture.Messages();
    result.CompletionLine = quorvel::CompletionLine(T::TypeName, result.Report.Count, bytes.size());
    return result;
}

// The record type a file holds by its name: the base name without ".bytes"
// ("data/ChatData.bytes" -> "ChatData").
std::string TypeNameOfFile(std::string_view path);

// Writes a message as the loader's log would: "[warning] text".
void WriteLogMessage(std::ostream& out, const engine::Debug::Message& message);

}  // namespace quorvel::tabletools
