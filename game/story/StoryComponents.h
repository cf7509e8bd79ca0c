#pragma once
// Registers the chat tab, its cells and the story popups with the template registry.
// Call once before a chat tab or chat cell template is instantiated; repeated calls
// are harmless.

namespace quorvel {

void RegisterStoryComponents();

}  // namespace quorvel
