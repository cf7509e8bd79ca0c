#pragma once
// Remembers the size the player gives the game's window, across runs, in a preferences
// file of the configuration folder ("Window.sav").

#include <optional>
#include <string>

#include "engine/platform/WindowSize.h"
#include "engine/storage/Preferences.h"

namespace engine {

class WindowSizeStore {
public:
    explicit WindowSizeStore(std::string folder);

    // The size saved last; nothing when none was saved or the file holds no readable size
    // (logged). The caller fits it to the display, which may have changed since.
    std::optional<WindowSize> Load();
    // Saves the size; false (logged) when it could not be written.
    bool Save(WindowSize size);

private:
    Preferences preferences_;
};

}  // namespace engine
