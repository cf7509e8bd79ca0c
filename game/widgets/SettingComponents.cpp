/*
 * Gives the component registry the settings view, its slider rows and its language row under the
 * names that templates use, with the fields a template may fill in. Each registered name is the
 * class's own name, and each field name is its member's. A field the template leaves out stays
 * unset, and SettingViewUIController then looks for its rows below the view.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/localisation/LanguageDropdown.h"
#include "game/widgets/UILanguageDropdownView.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/widgets/UISliderView.h"

namespace quorvel {

void RegisterSettingComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<SettingViewUIController>("SettingViewUIController")
        .Base<UITabViewUIController>()
        .Field("Text_TopPanelText", &SettingViewUIController::Text_TopPanelText)
        .Field("UIBGMSliderView", &SettingViewUIController::UIBGMSliderView)
        .Field("UIEFMSliderView", &SettingViewUIController::UIEFMSliderView)
        .Field("UIGSSliderView", &SettingViewUIController::UIGSSliderView)
        .Field("UILanguageDropdownView", &SettingViewUIController::UILanguageDropdownView)
        .Field("Button_Close", &SettingViewUIController::Button_Close)
        .Field("Text_VersionCode", &SettingViewUIController::Text_VersionCode)
        .Field("Text_Credit", &SettingViewUIController::Text_Credit);
    r.Register<UISliderView>("UISliderView")
        .Field("Text_Title", &UISliderView::Text_Title)
        .Field("Slider_ValueSlider", &UISliderView::Slider_ValueSlider);
    // The three rows add no fields of their own: their caption and slider are the members
    // registered for UISliderView, named here as their base. They stay separate types because the
    // view looks up each row by its type.
    r.Register<UIBGMSliderView>("UIBGMSliderView").Base<UISliderView>();
    r.Register<UIEFMSliderView>("UIEFMSliderView").Base<UISliderView>();
    r.Register<UIGSSliderView>("UIGSSliderView").Base<UISliderView>();
    r.Register<LanguageDropdown>("LanguageDropdown").Base<engine::Dropdown>();
    r.Register<UILanguageDropdownView>("UILanguageDropdownView")
        .Field("Text_Title", &UILanguageDropdownView::Text_Title)
        .Field("Dropdown_Languages", &UILanguageDropdownView::Dropdown_Languages)
        .Field("Font_Thai", &UILanguageDropdownView::Font_Thai);
}

}  // namespace quorvel
