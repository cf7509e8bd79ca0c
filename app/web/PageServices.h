#pragma once
// What the page does for the game beyond the canvas: the browser's back gesture and
// button as the game's back key, and the faces of a language fetched on first use.

#include "engine/core/Forward.h"

namespace quorvel {

// Installs both on the page for the engine: from now on the page keeps one history
// entry of its own, so the browser's back stays on the page and reaches the game, and
// AppPlatform's LanguageFilesHandler fetches the faces a language needs.
void InstallPageServices(engine::Engine& engine);
// Whether the loading screen takes its touch (the start-up's files are in and read).
bool LoadingScreenTakesTouch();

}  // namespace quorvel
