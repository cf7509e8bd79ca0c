#pragma once
// The cloud copy of the local progress: the complete bytes of the seven progress files
// (SaveLayout::CloudFiles), carried as one JSON object whose keys are the record's
// field names in file order, each value an array of the file's bytes as numbers 0 to
// 255; an absent file is an empty array. Reading also takes a Base64 text per file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SaveStore.h"

namespace quorvel {

struct UserGameData {
    static constexpr std::array<const char*, 7> FieldNames = {"Data",           "Data_GameData", "Data_OnChapterStart",
                                                              "Data_ChatData",  "Data_Achievement", "Data_History",
                                                              "Data_Route"};
    // One entry per file of SaveLayout::CloudFiles; empty for an absent file.
    std::array<std::vector<std::uint8_t>, 7> Files;

    std::string ToJson() const;

    // The payload read from a document, or why it is not one.
    struct Parsed;
    static Parsed FromJson(const std::string& text);

    // The save's seven files as the save library holds them. Fails (with what) when a
    // file is damaged without a good copy, of a newer format or cannot be read: the
    // cloud copy must not be overwritten with less than the device has.
    struct Packed;
    static Packed FromStore(engine::SaveStore& store);

    // Writes the seven files in one commit, all or nothing: each file whose entry is
    // empty is removed. Refused as a whole when any entry is not a valid save file.
    engine::SaveStatus Restore(engine::SaveStore& store) const;
};

struct UserGameData::Parsed {
    std::optional<UserGameData> Data;
    std::string Problem;
};

struct UserGameData::Packed {
    std::optional<UserGameData> Data;
    std::string Problem;
};

}  // namespace quorvel
