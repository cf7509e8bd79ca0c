#include "game/scenes/LobbySceneUIController.h"

#include "engine/core/Debug.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/SceneTitle.h"
#include "game/state/GameData.h"

namespace quorvel {

void LobbySceneUIController::Awake() { Instance = this; }

void LobbySceneUIController::Setup() {
    RootUIController::Setup();
    HandleStackHasNoElement = [] { engine::Debug::Log("Lobby: back key with nothing open"); };
    // Text 3 is "Chapter {0}"; node 20000100 is the first node of chapter 1.
    ShowSceneTitle(Text_Title.Get(), 3, GameData::Data_ID() / 10000000 - 1);
}

}  // namespace quorvel
