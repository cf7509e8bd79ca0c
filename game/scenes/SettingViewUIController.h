#pragma once
// The game scene's settings tab. For now a plain tab with an empty panel; the tab base
// gives it the slide and the focus calls.

#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "game/cloud/UISaveButtonView.h"
#include "game/core/UITabViewUIController.h"

namespace quorvel {

class SettingViewUIController : public UITabViewUIController {
public:
    // The live tab of the current game scene; empty outside it.
    static inline engine::Ref<SettingViewUIController> Instance;

    // Becomes Instance and sets up the cloud buttons below the view.
    void Setup() override {
        Instance = this;
        if (auto* cloud = GetGameObject().GetComponentInChildren<UISaveButtonView>(engine::IncludeInactive::Yes)) cloud->Setup();
    }
    // The lobby's window form: opens the window. Nothing yet: the window comes with the
    // settings view itself.
    void ShowWindow() {}
    // Closes the window; false when it was not open.
    bool CloseUI() { return false; }
};

}  // namespace quorvel
