/*
 * Drives the settings showcase from an object that outlives the loading scene. Its runner polls
 * once per frame: it first enters the game from the loading screen, then waits for the game
 * scene's set-up, presses the settings tab's button and, if asked, opens the language list. The
 * delays count from the first frame that sees the scene set up, and the runner destroys its own
 * object when the last step is done.
 */
#include "game/widgets/SettingShowcase.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/NotificationController.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/UILanguageDropdownView.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/state/GameData.h"
#include "game/widgets/SettingViewUIController.h"

namespace quorvel {
namespace {

// A node of chapter 1 past its prologue, so the game scene resumes the conversation.
constexpr std::int32_t kChapterOneNode = 20000105;
// Seconds after the game scene's set-up: its fade-in is over; then the tab has slid in.
constexpr double kOpenTab = 1.5;
constexpr double kOpenList = 2.2;

class SettingShowcaseRunner final : public engine::Component {
public:
    SettingShowcase Show = SettingShowcase::Tab;

    void Update() override {
        if (!entered_) {
            Enter();
            return;
        }
        GameSceneUIController* scene = GameSceneUIController::Instance.Get();
        // The scene's back-key stack serves as the sign that its set-up has run; the clock must
        // not start before that.
        if (!scene || !scene->OnESCActionStack) return;
        // A negative value means the clock has not started. If it starts at 10.0 s, the tab opens
        // on the first frame from 11.5 s and the list on the first from 12.2 s.
        if (setUpAt_ < 0) setUpAt_ = GetEngine().GetTime().Now;
        const double since = GetEngine().GetTime().Now - setUpAt_;
        if (!tabOpened_ && since >= kOpenTab) {
            auto* tabs = scene->GetGameObject().GetComponentInChildren<UITabBarView>();
            if (tabs && tabs->Button_ShowSettingView) tabs->Button_ShowSettingView->Press();
            tabOpened_ = true;
            if (Show == SettingShowcase::Tab) Done();
            return;
        }
        if (tabOpened_ && since >= kOpenList) {
            SettingViewUIController* view = SettingViewUIController::Instance.Get();
            UILanguageDropdownView* row = view ? view->UILanguageDropdownView.Get() : nullptr;
            if (LanguageDropdown* dropdown = row ? row->Dropdown_Languages.Get() : nullptr) {
                // Show opens the list without a pointer click, so the click action is run by hand.
                // It must come second, because the row gives the Thai option its font only while
                // the list is expanded.
                dropdown->Show();
                if (dropdown->OnPointerClickedAction) dropdown->OnPointerClickedAction();
            }
            Done();
        }
    }

private:
    // Returns without setting entered_ until both managers and the loading screen exist, so Update
    // tries again on the next frame. The node is saved before the touch, since the touch starts
    // the game that resumes from it.
    void Enter() {
        if (!NotificationController::Instance || !LanguageManager::Instance) return;
        auto* loading = GetEngine().FindComponent<LoadingSceneUIController>();
        if (!loading) return;
        GameData::Data_ID_Save(kChapterOneNode);
        loading->OnScreenTouch();
        entered_ = true;
    }
    void Done() { GetEngine().Destroy(GetGameObject()); }

    bool entered_ = false;
    bool tabOpened_ = false;
    double setUpAt_ = -1;
};

}  // namespace

std::optional<SettingShowcase> ParseSettingShowcase(std::string_view name) {
    if (name == "settings") return SettingShowcase::Tab;
    if (name == "settings-languages") return SettingShowcase::LanguageList;
    return std::nullopt;
}

void StartSettingShowcase(engine::Engine& engine, SettingShowcase show) {
    engine::GameObject& object = engine.CreateObject("SettingShowcase");
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<SettingShowcaseRunner>().Show = show;
}

}  // namespace quorvel
