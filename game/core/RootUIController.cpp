/*
 * Sets up a scene's root and turns a back-key press into closing a view. Update passes the press
 * to OnPressESC, which works down the handler stack that Setup creates.
 */
#include "game/core/RootUIController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneSound.h"
#include "game/core/SuperManager.h"

namespace quorvel {

void RootUIController::Setup() {
    UseApplicationCamera();
    AttachSceneSound(GetGameObject());
    OnESCActionStack = std::make_unique<std::stack<OnESCAction>>();
}

void RootUIController::UseApplicationCamera() {
    engine::Canvas* canvas = GetGameObject().GetComponent<engine::Canvas>();
    SuperManager* root = SuperManager::Instance.Get();
    if (canvas && root) canvas->WorldCamera = root->camera();
}

engine::RectTransform* RootUIController::rectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

void RootUIController::OnPressESC() {
    // Handlers whose view is already gone return false and are used up on the way: if the top two
    // do so and the third closes its view, one press removes all three.
    while (true) {
        if (!OnESCActionStack) {
            OnESCActionStack = std::make_unique<std::stack<OnESCAction>>();
            return;
        }
        if (OnESCActionStack->empty()) {
            if (HandleStackHasNoElement) HandleStackHasNoElement();
            return;
        }
        // The handler leaves the stack before it runs, so it may itself push or pop without
        // disturbing this loop.
        OnESCAction handler = std::move(OnESCActionStack->top());
        OnESCActionStack->pop();
        if (handler && handler()) return;
    }
}

void RootUIController::Update() {
    if (engine::Input::Of(GetEngine()).BackPressed()) OnPressESC();
}

RootUIController* ActiveSceneRoot(engine::Engine& engine) {
    return engine::SceneManager::Of(engine).FindInActiveScene<RootUIController>(engine::IncludeInactive::Yes);
}

}  // namespace quorvel
