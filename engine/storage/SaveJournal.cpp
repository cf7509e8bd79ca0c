#include "engine/storage/SaveJournal.h"

#include "engine/core/Debug.h"
#include "engine/storage/SaveFileFormat.h"

namespace engine {
namespace {

constexpr std::string_view kRemoved = "removed";

}  // namespace

std::vector<std::uint8_t> SaveJournal::Encode() const {
    SaveEntries entries;
    for (const SaveJournalFile& file : Files) {
        SaveEntry entry;
        entry.Kind = SaveKind::Text;
        SaveWriter w;
        if (file.Bytes) {
            w.UInt32(static_cast<std::uint32_t>(file.Bytes->size()));
            w.Bytes(*file.Bytes);
        } else {
            entry.TypeName = std::string(kRemoved);
            w.UInt32(0);
        }
        entry.Bytes = w.Take();
        entries.insert_or_assign(file.Name, std::move(entry));
    }
    return EncodeSaveFile(entries);
}

SaveResult<SaveJournal> SaveJournal::Decode(std::span<const std::uint8_t> bytes) {
    auto decoded = DecodeSaveFile(bytes);
    if (!decoded) return decoded.Status();
    SaveJournal journal;
    for (const auto& [name, entry] : decoded.Value()) {
        SaveReader r(entry.Bytes);
        auto content = r.Bytes(r.UInt32());
        bool removed = entry.TypeName == kRemoved;
        if (entry.Kind != SaveKind::Text || r.Failed() || !r.AtEnd() || (!removed && !entry.TypeName.empty()) ||
            (removed && !content.empty())) {
            return SaveStatus::Failure(SaveErrorCode::Malformed, Str("the journal's entry for ", name, " is not a file"));
        }
        SaveJournalFile file{name, std::nullopt};
        if (!removed) {
            if (auto check = DecodeSaveFile(content); !check) {
                return SaveStatus::Failure(SaveErrorCode::Malformed,
                                           Str("the journal's copy of ", name, " is damaged: ", check.Status().Message()));
            }
            file.Bytes.emplace(content.begin(), content.end());
        }
        journal.Files.push_back(std::move(file));
    }
    return journal;
}

}  // namespace engine
