/*
 * Checks a whole file's raw bytes as they are queued, so that a fault is recorded in the change
 * itself, before the commit.
 */
#include "engine/storage/SaveBatch.h"

#include "engine/core/Debug.h"

namespace engine {

void SaveBatch::SaveRaw(std::string_view identifier, std::span<const std::uint8_t> bytes) {
    Change change;
    change.Identifier = std::string(identifier);
    // Set even without bytes, which tells this change from the removal of a tag.
    change.WholeFile = SaveEntries{};
    if (!bytes.empty()) {
        auto decoded = DecodeSaveFile(bytes);
        if (decoded) {
            change.WholeFile = std::move(decoded).Value();
            change.WholeFileBytes.assign(bytes.begin(), bytes.end());
        } else {
            change.Refusal = Str("refused the raw bytes for \"", identifier, "\": ", decoded.Status().Message());
        }
    }
    changes_.push_back(std::move(change));
}

}  // namespace engine
