/*
 * Turns a commit's list of files into journal bytes and back. Encode wraps each file's new bytes,
 * behind their length, in a text entry of an ordinary save file. Decode accepts such bytes only
 * when every entry is sound, while Salvage walks damaged bytes by hand and keeps what it can.
 */
#include "engine/storage/SaveJournal.h"

#include "engine/core/Debug.h"
#include "engine/storage/SaveFileFormat.h"
#include "engine/storage/SaveIdentifier.h"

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
            // The type name tells a removal from a file; the zero length only keeps the layout the
            // same for both.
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
        // The length must account for the entry exactly, the type name must be empty or "removed",
        // and a removal must carry no content.
        if (entry.Kind != SaveKind::Text || r.Failed() || !r.AtEnd() || (!removed && !entry.TypeName.empty()) ||
            (removed && !content.empty())) {
            return SaveStatus::Failure(SaveErrorCode::Malformed, Str("the journal's entry for ", name, " is not a file"));
        }
        SaveJournalFile file{name, std::nullopt};
        if (!removed) {
            // The content is checked here because ApplyJournal takes the decoded entries without
            // testing for failure.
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

std::vector<SalvagedJournalFile> SaveJournal::Salvage(std::span<const std::uint8_t> bytes) {
    // The layout of SaveFileFormat.h: a 12-byte header, the tag count, then the tags.
    constexpr std::size_t kHeader = 12;
    std::vector<SalvagedJournalFile> files;
    if (bytes.size() < kHeader) return files;
    SaveReader r(bytes.subspan(kHeader));
    std::uint32_t count = r.UInt32();
    // The count may itself be damaged and huge, so the loop also stops as soon as the reader runs
    // out of bytes.
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
        std::string name = r.Text();
        auto id = SaveIdentifier::Parse(name);
        if (r.Failed() || !id || id.Value().HasTag) break;
        (void)r.UInt8();
        std::string typeName = r.Text();
        SaveReader value(r.Bytes(r.Count(1)));
        // An entry cut short still names its file.
        SalvagedJournalFile file{std::move(name), std::nullopt, !r.Failed() && typeName == kRemoved};
        auto content = value.Bytes(value.UInt32());
        // Content that fails its check leaves Bytes empty with Removed false, which RollBack
        // treats as a file in an unknown state.
        if (!r.Failed() && !file.Removed && !value.Failed() && DecodeSaveFile(content)) {
            file.Bytes.emplace(content.begin(), content.end());
        }
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace engine
