// The settings of a player in chapter 1: the settings tab ("settings"), then also its
// language list ("settings-languages") or its credits window ("settings-credits").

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

}  // namespace

std::optional<ShowcaseScript> SettingShowcase(std::string_view name) {
    if (name != "settings" && name != "settings-languages" && name != "settings-credits") return std::nullopt;
    ShowcaseScript script;
    script.Seed = [] { GameData::Data_ID_Save(kShowcaseChapterOneNode); };
    script.Steps = {{kOpenTab, PressGameSceneTab(&UITabBarView::Button_ShowSettingView)}};
    if (name == "settings-languages") script.Steps.push_back({kOpenList, OpenLanguageList});
    if (name == "settings-credits") script.Steps.push_back({kOpenList, OpenCredits});
    return script;
}

}  // namespace quorvel
