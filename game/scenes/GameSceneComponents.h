#pragma once
// Registers the component types of the lobby's title piece and of the game scene (the
// scene roots, the tab viewports, the tab bar, the title bar, the in-game menu and the
// prologue) for templates. Calling it again re-registers.

namespace quorvel {

// Adds the types to the engine's global component registry.
void RegisterGameSceneComponents();

}  // namespace quorvel
