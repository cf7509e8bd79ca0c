#pragma once
// The settings view: the music and effect volumes, the text speed, the language, the
// cloud save buttons, the credits button and the program's version. It serves twice:
// in the lobby as a window made from TemplatePath, opened with ShowWindow and closed by
// its close button or the back key; in the game scene as the settings tab, shown and
// hidden by the scene root (the scene's title bar names it; the tab has no title or
// close button of its own).

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UITabViewUIController.h"

namespace quorvel {

class UIBGMSliderView;
class UIEFMSliderView;
class UIGSSliderView;
class UILanguageDropdownView;

class SettingViewUIController : public UITabViewUIController {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Setting";
    // Text ids: the window's title, the effect row's and the language row's captions,
    // the credits button's label and the cloud buttons' labels.
    static constexpr int TitleText = 13;
    static constexpr int EffectText = 14;
    static constexpr int LanguageText = 15;
    static constexpr int CreditText = 16;
    static constexpr int CloudSaveText = 85;
    static constexpr int CloudLoadText = 86;

    // The live settings view of the current scene, set by Setup.
    static inline engine::Ref<SettingViewUIController> Instance;

    // The window's title (lobby only).
    engine::Ref<engine::Text> Text_TopPanelText;
    // The rows; each found below the view when the template does not name it.
    engine::Ref<::quorvel::UIBGMSliderView> UIBGMSliderView;
    engine::Ref<::quorvel::UIEFMSliderView> UIEFMSliderView;
    engine::Ref<::quorvel::UIGSSliderView> UIGSSliderView;
    engine::Ref<::quorvel::UILanguageDropdownView> UILanguageDropdownView;
    // Closes the window (lobby only).
    engine::Ref<engine::Button> Button_Close;
    // "v" followed by the application's version.
    engine::Ref<engine::Text> Text_VersionCode;
    // The credits button's label.
    engine::Ref<engine::Text> Text_Credit;

    // Becomes Instance; in the lobby the window is put at the centre at scale 0 with
    // its title and close button; the rows, the language row, the cloud buttons, the
    // credits label and the version are set up; then the view is hidden.
    void Setup() override;
    // Opens the window: active at once, scaled to 1 over 0.3 s (OutExpo), then scrolled
    // to its top; CloseUI goes on the lobby's back-key stack at once.
    void ShowWindow();
    // Closes the window: scale to 0 over 0.3 s (InExpo), then hidden. False when it was
    // not open or is already closing (so a stale back-key handler is skipped).
    bool CloseUI();
    // Shown and hidden as a tab.
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void SetupRows();
    void SetupCloudButtons();

    engine::Tween windowTween_;
    bool closing_ = false;
};

// Makes the settings view's components known to templates (safe to repeat).
void RegisterSettingComponents();

}  // namespace quorvel
