#pragma once
// Changes to several tags, in one file or in several, that SaveStore::Commit applies
// together: after a commit, a crash, a kill or a failed write leaves every file as it
// was before the commit or every file as the commit made it, never some of each.
//
//   SaveBatch batch;
//   batch.Save("Data_GameData.txt?tag=ID", node);
//   batch.Save("Data_ChatData.txt?tag=1010", lines);
//   batch.Delete("Data_ChatData.txt?tag=0");
//   store.Commit(batch);
//
// Changes apply in the order they were added; nothing is touched until the commit.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFileFormat.h"

namespace engine {

class SaveBatch {
public:
    // Stores the value at "File?tag=key".
    template <class T>
    void Save(std::string_view identifier, const T& value) {
        using Codec = SaveCodec<T>;
        Change change;
        change.Identifier = std::string(identifier);
        change.Unregistered = !Codec::Registered();
        if (Codec::Registered()) {
            SaveEntry entry;
            entry.Kind = Codec::Kind;
            entry.TypeName = std::string(Codec::TypeName());
            SaveWriter writer;
            Codec::Encode(writer, value);
            entry.Bytes = writer.Take();
            change.Entry = std::move(entry);
        }
        changes_.push_back(std::move(change));
    }

    // With "?tag=": removes the tag (a missing one is fine). Without: removes the file.
    void Delete(std::string_view identifier) {
        Change change;
        change.Identifier = std::string(identifier);
        changes_.push_back(std::move(change));
    }

    // Replaces the whole file (a "?tag=" part has no effect) with the bytes of a save
    // file, which are checked now as any read checks them; bytes that do not pass, or
    // come from a newer format, refuse the whole commit. No bytes remove the file.
    void SaveRaw(std::string_view identifier, std::span<const std::uint8_t> bytes);

    // True when nothing was added.
    bool Empty() const { return changes_.empty(); }

private:
    friend class SaveStore;
    struct Change {
        std::string Identifier;
        // The new value; nothing for a removal.
        std::optional<SaveEntry> Entry;
        // A record type without a serialiser: the whole commit is refused.
        bool Unregistered = false;
        // A whole file's new content (empty: the file removed), already checked.
        std::optional<SaveEntries> WholeFile;
        std::vector<std::uint8_t> WholeFileBytes;
        // Why the change is refused; empty when it is not.
        std::string Refusal;
    };
    std::vector<Change> changes_;
};

}  // namespace engine
