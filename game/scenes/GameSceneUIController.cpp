#include "game/scenes/GameSceneUIController.h"

#include "engine/core/Debug.h"
#include "game/core/SuperManager.h"
#include "game/scenes/SceneTitle.h"
#include "game/state/GameData.h"

namespace quorvel {

void GameSceneUIController::Awake() { Instance = this; }

void GameSceneUIController::Setup() {
    RootUIController::Setup();
    HandleStackHasNoElement = [] { engine::Debug::Log("Game scene: back key with nothing open"); };
    // Text 2 is "DAY {0}".
    ShowSceneTitle(Text_Title.Get(), 2, GameData::Data_Date());
    if (SuperManager* root = SuperManager::Instance.Get()) {
        root->StartRoutine(root->TransitionController.FadeIn(eTransitionType::GreyscaleAverage));
    }
}

}  // namespace quorvel
