/*
 * Plays a showcase script from a component on an object of its own, which has to outlive the scene
 * change the script sets off. Update moves through three phases: it waits for start-up and touches
 * the loading screen, waits until the wanted scene is set up, then runs the steps as they fall
 * due. After the last step the object destroys itself.
 */
#include "game/showcases/ShowcaseRunner.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/NotificationController.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/UITabBarView.h"

namespace quorvel {

std::function<void(engine::Engine&)> PressGameSceneTab(engine::Ref<engine::Button> UITabBarView::*button) {
    return [button](engine::Engine&) {
        // Looked up when the step runs, because the scene does not exist yet when the script is
        // built.
        GameSceneUIController* scene = GameSceneUIController::Instance.Get();
        auto* tabs = scene ? scene->GetGameObject().GetComponentInChildren<UITabBarView>() : nullptr;
        if (tabs && tabs->*button) (tabs->*button)->Press();
    };
}

namespace {

class ShowcaseRunner final : public engine::Component {
public:
    ShowcaseScript Script;

    void Update() override {
        if (!entered_) {
            // Enter is retried every frame until it succeeds. It returns false only before
            // seeding, so the seed and the touch happen once.
            entered_ = Enter();
            return;
        }
        if (!SceneSetUp()) return;
        const double now = GetEngine().GetTime().Now;
        // The clock starts in the first frame that finds the scene ready, so loading time does not
        // count towards a step's At; -1 means not started.
        if (setUpAt_ < 0) setUpAt_ = now;
        // Several steps can run in one frame: with steps at 1.5 and 2.2, a long frame that ends at
        // 2.3 runs both. A step that is not due holds back those behind it.
        while (next_ < Script.Steps.size() && now - setUpAt_ >= Script.Steps[next_].At) {
            // A step without an action just keeps the runner alive until its time.
            if (Script.Steps[next_].Action) Script.Steps[next_].Action(GetEngine());
            ++next_;
        }
        if (next_ >= Script.Steps.size()) GetEngine().Destroy(GetGameObject());
    }

private:
    bool Enter() {
        // The banner and the texts are the start-up's last steps before the touch.
        if (!NotificationController::Instance || !LanguageManager::Instance) return false;
        if (Script.Scene == ShowcaseScene::Loading) return true;
        auto* loading = GetEngine().FindComponent<LoadingSceneUIController>();
        if (!loading) return false;
        if (Script.Seed) Script.Seed();
        loading->OnScreenTouch();
        return true;
    }
    // The scene's root is there and has set up its back-key handling.
    bool SceneSetUp() {
        switch (Script.Scene) {
            case ShowcaseScene::Loading: return ActiveSceneRoot(GetEngine()) != nullptr;
            case ShowcaseScene::Lobby: {
                LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get();
                return lobby && lobby->OnESCActionStack;
            }
            case ShowcaseScene::Game: {
                GameSceneUIController* game = GameSceneUIController::Instance.Get();
                return game && game->OnESCActionStack;
            }
        }
        return false;
    }

    bool entered_ = false;
    double setUpAt_ = -1;
    std::size_t next_ = 0;
};

}  // namespace

void RunShowcase(engine::Engine& engine, std::string name, ShowcaseScript script) {
    engine::GameObject& object = engine.CreateObject(std::move(name));
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<ShowcaseRunner>().Script = std::move(script);
}

}  // namespace quorvel
