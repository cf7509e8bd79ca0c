// The settings of a player in chapter 1: the settings tab ("settings"), then also its
// language list ("settings-languages"), its credits window ("settings-credits"), or
// the field that takes a transfer code, with a code typed ("settings-transfer").

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/cloud/UISaveButtonView.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/widgets/UILanguageDropdownView.h"

namespace quorvel {
namespace {

// Seconds after the game scene's set-up: its fade-in is over; then the tab has slid in.
constexpr double kOpenTab = 1.5;
constexpr double kOpenList = 2.2;

void OpenLanguageList(engine::Engine&) {
    SettingViewUIController* view = SettingViewUIController::Instance.Get();
    UILanguageDropdownView* row = view ? view->UILanguageDropdownView.Get() : nullptr;
    if (LanguageDropdown* dropdown = row ? row->Dropdown_Languages.Get() : nullptr) {
        dropdown->Show();
        if (dropdown->OnPointerClickedAction) dropdown->OnPointerClickedAction();
    }
}

void OpenCredits(engine::Engine&) {
    if (CreditViewUIController* credits = CreditViewUIController::Instance.Get()) credits->ShowUI();
}

void OpenTransferField(engine::Engine& engine) {
    if (auto* view = engine::SceneManager::Of(engine).FindInActiveScene<UISaveButtonView>(engine::IncludeInactive::No)) {
        view->OnClick_EnterTransferCode();
    }
}

void TypeTransferCode(engine::Engine& engine) {
    engine::Input::Of(engine).QueueText("4M2QG-ZK5TB-19XVA-0EH7R");
}

}  // namespace

std::optional<ShowcaseScript> SettingShowcase(std::string_view name) {
    if (name != "settings" && name != "settings-languages" && name != "settings-credits" && name != "settings-transfer") {
        return std::nullopt;
    }
    ShowcaseScript script;
    script.Seed = [] { GameData::Data_ID_Save(kShowcaseChapterOneNode); };
    script.Steps = {{kOpenTab, PressGameSceneTab(&UITabBarView::Button_ShowSettingView)}};
    if (name == "settings-languages") script.Steps.push_back({kOpenList, OpenLanguageList});
    if (name == "settings-credits") script.Steps.push_back({kOpenList, OpenCredits});
    if (name == "settings-transfer") {
        script.Steps.push_back({kOpenList, OpenTransferField});
        script.Steps.push_back({kOpenList + 0.2, TypeTransferCode});
    }
    return script;
}

}  // namespace quorvel
