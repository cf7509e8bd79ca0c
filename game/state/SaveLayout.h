#pragma once
// The files of the local save and how identifiers are built from them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::SaveLayout {

inline constexpr std::string_view Data = "Data.txt";
inline constexpr std::string_view GameData = "Data_GameData.txt";
inline constexpr std::string_view OnChapterStart = "Data_OnChapterStart.txt";
inline constexpr std::string_view Achievement = "Data_Achievement.txt";
inline constexpr std::string_view History = "Data_History.txt";
inline constexpr std::string_view Route = "Data_Route.txt";
inline constexpr std::string_view ChatData = "Data_ChatData.txt";
inline constexpr std::string_view UserData = "UserData.txt";
// Which legacy files were converted (tag: the legacy file name); kept on the device.
inline constexpr std::string_view Converted = "Data_Converted.txt";

// The seven files the cloud save carries, in its payload's order.
inline constexpr std::array<std::string_view, 7> CloudFiles = {Data,        GameData, OnChapterStart, ChatData,
                                                               Achievement, History,  Route};

// "file?tag=key".
inline std::string Tagged(std::string_view file, std::string_view key) {
    return std::string(file) + "?tag=" + std::string(key);
}
// "file?tag=" followed by the key in plain decimal.
inline std::string Tagged(std::string_view file, std::int32_t key) { return Tagged(file, std::to_string(key)); }

}  // namespace quorvel::SaveLayout
