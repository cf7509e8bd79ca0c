#pragma once
// Connects the game scene to its chat tab when that tab is the story engine's
// controller: the scene's chat link (start the conversation, hand over the running
// conversation) and the engine's side of the scene (the focus test, the end of saving,
// the canvas for story screens, the death, dream and ending screens, the picture
// viewer for pictures tapped in the chat). A plain chat tab
// is left alone.

namespace quorvel {

class GameSceneUIController;

// Called by the scene root's Setup before the tabs are set up.
void ConnectChatTab(GameSceneUIController& scene);

}  // namespace quorvel
