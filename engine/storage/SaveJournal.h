#pragma once
// The record of a commit that spans several files, written whole before the first of
// them is replaced and removed after the last. While it exists it is the truth: the
// next process to take the folder's lock replaces every file it names with the content
// it holds (or removes the file), then removes it. A commit interrupted at any point
// therefore ends with all its files old (no journal yet) or all new (journal applied).
//
// The journal is a save file of the usual format (so it has the same length and
// checksum checks) named ".journal", one tag per file: a text holding the file's
// complete new bytes, or, with the record type name "removed", an empty text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/SaveResult.h"

namespace engine {

struct SaveJournalFile {
    std::string Name;
    // The file's complete new bytes; nothing when the commit removes the file.
    std::optional<std::vector<std::uint8_t>> Bytes;
};

// An entry read back from a damaged journal.
struct SalvagedJournalFile {
    std::string Name;
    // The file's new bytes when they passed their own checks; nothing for a removal or
    // for bytes that are damaged too.
    std::optional<std::vector<std::uint8_t>> Bytes;
    // The commit removes the file.
    bool Removed = false;
};

struct SaveJournal {
    // The journal's own name in the save folder.
    static constexpr const char* FileName = ".journal";

    std::vector<SaveJournalFile> Files;

    std::vector<std::uint8_t> Encode() const;
    // The journal in the bytes; Malformed when they are not a whole journal, or when a
    // file's new bytes are not a valid save file.
    static SaveResult<SaveJournal> Decode(std::span<const std::uint8_t> bytes);
    // What can still be read of a journal that Decode refuses: its entries from the
    // first up to the first that does not parse, whatever the length and checksum say
    // (the last one may be cut short after its name). A name that is no file name
    // ends the list.
    static std::vector<SalvagedJournalFile> Salvage(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
