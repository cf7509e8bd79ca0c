// The settings of a player in chapter 1: the settings tab ("settings"), then also its
// language list ("settings-languages").

#include "game/localisation/UILanguageDropdownView.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"
#include "game/widgets/SettingViewUIController.h"

namespace quorvel {
namespace {

// A node of chapter 1 past its prologue, so the game scene resumes the conversation.
constexpr std::int32_t kChapterOneNode = 20000105;
// Seconds after the game scene's set-up: its fade-in is over; then the tab has slid in.
constexpr double kOpenTab = 1.5;
constexpr double kOpenList = 2.2;

void PressSettingsTab(engine::Engine&) {
    GameSceneUIController* scene = GameSceneUIController::Instance.Get();
    auto* tabs = scene ? scene->GetGameObject().GetComponentInChildren<UITabBarView>() : nullptr;
    if (tabs && tabs->Button_ShowSettingView) tabs->Button_ShowSettingView->Press();
}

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
    script.Seed = [] { GameData::Data_ID_Save(kChapterOneNode); };
    script.Steps = {{kOpenTab, PressSettingsTab}};
    if (name == "settings-languages") script.Steps.push_back({kOpenList, OpenLanguageList});
    return script;
}

}  // namespace quorvel
