#pragma once
// The player's settings behind one static facade: volumes, text speed and language in
// the preferences store (device-local, in the configuration folder), and the review
// flag in the save library next to the progress. Every setter writes through to disk
// at once. Main thread only.

#include <cstdint>
#include <string>

#include "engine/storage/Preferences.h"
#include "game/localisation/Language.h"

namespace quorvel {

class UserData {
public:
    UserData() = delete;

    // Points the preferences store at the configuration folder (the XDG one by
    // default); unsaved changes and the text-speed cache are dropped.
    static void SetPreferencesFolder(std::string folder);
    // The preferences store.
    static engine::Preferences& Preferences();

    // Background-music volume, 0 to 1; 0.5 when never set.
    static float BGMVolume();
    // Stores the volume and flushes the store.
    static void BGMVolume(float value);
    // Effect-sound volume, 0 to 1; 0.5 when never set.
    static float EFMVolume();
    // Stores the volume and flushes the store.
    static void EFMVolume(float value);
    // Text speed: the cache when positive, else the stored value (0 when absent), which
    // then fills the cache.
    static float GameSpeed();
    // Fills the cache, stores the value and flushes the store.
    static void GameSpeed(float value);
    // The interface language; NONE when never chosen.
    static Language LanguageSetting();
    // Stores the language and flushes the store.
    static void LanguageSetting(Language value);
    // Whether the player answered the review request; false when never saved.
    static bool Review();
    // Saves the flag at "UserData.txt?tag=Review"; false when the write failed.
    static bool Review(bool value);

private:
    static void Flush();

    // The text-speed cache; -1 until first read or set.
    static inline float m_Float_GameSpeed = -1;
};

}  // namespace quorvel
