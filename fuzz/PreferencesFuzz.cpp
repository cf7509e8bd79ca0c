// The preferences store: the input is the preferences file (after a mode byte, see
// SaveFileInput). Every key it holds, and
// the keys the game reads, are read as each type; then a change is saved, which
// merges with the file as it is on disk.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFileFormat.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kGameKeys[] = {"BGMVolume", "EFMVolume", "Language", "GameSpeed", "Review", "Name"};

void ReadEveryType(engine::Preferences& preferences, const std::string& key) {
    (void)preferences.HasKey(key);
    (void)preferences.GetFloat(key, 0.5f);
    (void)preferences.GetInt(key, 7);
    (void)preferences.GetString(key, "default");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorvel::fuzzing::ScratchFolder folder("preferences");
    std::vector<std::uint8_t> bytes = quorvel::fuzzing::SaveFileInput(data, size);
    folder.Clear();
    folder.Write("Preferences.sav", quorvel::fuzzing::AsText(bytes.data(), bytes.size()));
    auto decoded = engine::DecodeSaveFile(bytes);

    engine::Preferences preferences(folder.String());
    if (decoded) {
        for (const auto& [key, entry] : decoded.Value()) ReadEveryType(preferences, key);
    }
    for (const char* key : kGameKeys) ReadEveryType(preferences, key);
    preferences.SetInt("Language", 3);
    preferences.DeleteKey("Name");
    (void)preferences.Save();
    engine::Preferences reopened(folder.String());
    for (const char* key : kGameKeys) ReadEveryType(reopened, key);
    return 0;
}
