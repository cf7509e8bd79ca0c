/*
 * Keeps the player's settings in two stores: the review flag goes through GameData's store, the
 * rest through Preferences(). The preference setters set their value and then call Flush, which
 * only logs a failed save, while Review(bool) also returns the result. Text speed has a cache in
 * front of its store.
 */
#include "game/state/UserData.h"

#include "engine/core/Debug.h"
#include "engine/io/StandardFolders.h"
#include "game/state/GameData.h"
#include "game/state/SaveLayout.h"

namespace quorvel {
namespace {

constexpr const char* kBGMVolume = "BGMVolume";
constexpr const char* kEFMVolume = "EFMVolume";
constexpr const char* kGameSpeed = "GameSpeed";
constexpr const char* kLanguage = "Language";
const std::string kReview = SaveLayout::Tagged(SaveLayout::UserData, "Review");

float VolumeOf(const char* key) {
    engine::Preferences& prefs = UserData::Preferences();
    // HasKey tells a stored 0 from a missing value: a player who turned the volume down to 0 gets
    // 0 back, not 0.5.
    return prefs.HasKey(key) ? prefs.GetFloat(key) : 0.5f;
}

}  // namespace

engine::Preferences& UserData::Preferences() {
    static engine::Preferences prefs(engine::StandardFolders::FromEnvironment("quorvel").Config);
    return prefs;
}

void UserData::SetPreferencesFolder(std::string folder) {
    Preferences().SetFolder(std::move(folder));
    // -1 fails the > 0 test in GameSpeed(), so the next read comes from the new folder.
    m_Float_GameSpeed = -1;
}

void UserData::Flush() {
    auto status = Preferences().Save();
    if (!status) engine::Debug::LogError(engine::Str("UserData: cannot save the settings: ", status.Message()));
}

float UserData::BGMVolume() { return VolumeOf(kBGMVolume); }

void UserData::BGMVolume(float value) {
    Preferences().SetFloat(kBGMVolume, value);
    Flush();
}

float UserData::EFMVolume() { return VolumeOf(kEFMVolume); }

void UserData::EFMVolume(float value) {
    Preferences().SetFloat(kEFMVolume, value);
    Flush();
}

float UserData::GameSpeed() {
    // Zero or less counts as not cached: while the stored speed is 0, each call asks the store
    // again.
    if (m_Float_GameSpeed > 0) return m_Float_GameSpeed;
    m_Float_GameSpeed = Preferences().GetFloat(kGameSpeed);
    return m_Float_GameSpeed;
}

void UserData::GameSpeed(float value) {
    m_Float_GameSpeed = value;
    Preferences().SetFloat(kGameSpeed, value);
    Flush();
}

Language UserData::LanguageSetting() { return static_cast<Language>(Preferences().GetInt(kLanguage, 0)); }

void UserData::LanguageSetting(Language value) {
    Preferences().SetInt(kLanguage, static_cast<std::int32_t>(value));
    Flush();
}

bool UserData::Review() {
    auto loaded = GameData::Store().Load<bool>(kReview);
    // A failed load gives false, just as a saved false does.
    return loaded && loaded.Value();
}

bool UserData::Review(bool value) {
    auto status = GameData::Store().Save(kReview, value);
    if (!status) engine::Debug::LogError(engine::Str("UserData: cannot save ", kReview, ": ", status.Message()));
    return status.Ok();
}

}  // namespace quorvel
