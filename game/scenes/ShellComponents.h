#pragma once
// Registers the application shell's component types (the application root, the scene
// roots, the safe-area fitter, the analytics component), and those of the sound
// player and the notification banner, for templates. Calling it again re-registers.

namespace quorvel {

// Adds the types to the engine's global component registry.
void RegisterShellComponents();

}  // namespace quorvel
