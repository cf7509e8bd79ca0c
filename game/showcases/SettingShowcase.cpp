// The settings of a player in chapter 1: the settings tab ("settings"), then also its
// language list ("settings-languages").

#include "game/widgets/UILanguageDropdownView.h"
#include "game/scenes/UITabBarView.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"
#include "game/widgets/SettingViewUIController.h"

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

}  // namespace

std::optional<ShowcaseScript> SettingShowcase(std::string_view name) {
    if (name != "settings" && name != "settings-languages") return std::nullopt;
    ShowcaseScript script;
    script.Seed = [] { GameData::Data_ID_Save(kShowcaseChapterOneNode); };
    script.Steps = {{kOpenTab, PressGameSceneTab(&UITabBarView::Button_ShowSettingView)}};
    if (name == "settings-languages") script.Steps.push_back({kOpenList, OpenLanguageList});
    return script;
}

}  // namespace quorvel
