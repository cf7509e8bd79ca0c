/*
 * Takes the player from the splash screen into the lobby or the game scene. OnStart draws the
 * splash frame by frame and then starts InitializeData on the application root. The touch area
 * stays off until EnableScreenInteraction turns it on, and OnScreenTouch turns it off again before
 * it starts LoadScene on the same root. LoadScene reads the saved story position, lets ChooseScene
 * turn it into a build index, and sets up the new scene's root once the load is done.
 */
#include "game/scenes/LoadingSceneUIController.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StoryScreenCommon.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"

namespace quorvel {
namespace {

constexpr std::int32_t kStoryStart = 10000100;
constexpr int kLobbyScene = 1;
constexpr int kGameScene = 2;

}  // namespace

void LoadingSceneUIController::Setup() {
    UseApplicationCamera();
    SetTouchable(false);
    OnESCActionStack = std::make_unique<std::stack<OnESCAction>>();
    HandleStackHasNoElement = [] {};
}

engine::Routine LoadingSceneUIController::OnStart() {
    SetTouchable(false);
    engine::Ref<engine::SplashScreen> splash = Splash;
    if (splash) splash->Begin();
    // The splash is tested again on each pass, so the wait also ends if it is destroyed between
    // two frames, and a scene without a splash skips it.
    while (splash && !splash->IsFinished()) {
        splash->Draw();
        co_await engine::WaitForFrame{};
    }
    co_await engine::WaitForFrame{};
    if (SuperManager* root = SuperManager::Instance.Get()) {
        root->StartRoutine(root->InitializeData());
    } else {
        engine::Debug::LogError("LoadingSceneUIController: no application root to start", this);
    }
}

void LoadingSceneUIController::EnableScreenInteraction() {
    if (SuperManager* root = SuperManager::Instance.Get(); root && root->GlobalFont) {
        std::vector<engine::Text*> labels;
        GetGameObject().GetComponentsInChildren(labels, engine::IncludeInactive::Yes);
        for (engine::Text* label : labels) label->SetFont(root->GlobalFont);
    }
    SetTouchable(true);
    if (UIElement_Knob_Animator) UIElement_Knob_Animator->SetTrigger("LoadComplete");
    if (UIElement_Text && LanguageManager::Instance) {
        UIElement_Text->SetText(LanguageManager::Instance->GetContent(ContinuePromptText()));
    }
}

void LoadingSceneUIController::OnScreenTouch() {
    SetTouchable(false);
    SuperManager* root = SuperManager::Instance.Get();
    if (!root) {
        engine::Debug::LogError("LoadingSceneUIController: no application root to leave the scene with", this);
        return;
    }
    root->StartRoutine(LoadScene());
}

engine::Routine LoadingSceneUIController::LoadScene() {
    engine::Ref<SuperManager> root = SuperManager::Instance;
    if (!root) co_return;
    co_await root->TransitionController.FadeOut(eTransitionType::Lighten);
    // The saved position becomes the current one before the choice, because ChooseScene is given
    // Data_ID rather than the saved value itself.
    GameData::Data_ID(GameData::LoadData_ID());
    int scene = ChooseScene(GameData::Data_ID());
    engine::Engine& engine = root->GetEngine();
    engine::SceneLoad load = engine::SceneManager::Of(engine).LoadSceneAsync(scene);
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil{loaded};
    // Looked up after the load is done, so that this finds the new scene's root and not the one
    // being left.
    if (RootUIController* sceneRoot = ActiveSceneRoot(engine)) {
        sceneRoot->Setup();
    } else {
        engine::Debug::LogError(engine::Str("LoadingSceneUIController: scene ", scene, " has no scene root"));
    }
    if (scene == kLobbyScene) co_await root->TransitionController.FadeIn(eTransitionType::Lighten);
}

// The last seven digits decide. 20000100 leaves 100 and goes to the lobby; 20000200 leaves 200 and
// goes to the game scene; 10000100 also leaves 100, but as kStoryStart it is excluded and goes to
// the game scene.
int LoadingSceneUIController::ChooseScene(std::int32_t dataId) {
    return dataId % 10000000 == 100 && dataId != kStoryStart ? kLobbyScene : kGameScene;
}

void LoadingSceneUIController::SetTouchable(bool touchable) {
    if (UIElement_Button) UIElement_Button->SetInteractable(touchable);
}

}  // namespace quorvel
