/*
 * Builds the scene the popup tests share. SetUp makes a scaled canvas with a root controller and
 * runs one step; Open then puts popups under that canvas. Tests push back-key handlers through
 * root and measure popups with TextSize and PanelSize.
 */
#pragma once
// A scene canvas at the 1080 × 1960 reference size with a scene root controller, under
// which the popups open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <memory>
#include <stack>

#include "engine/core/GameObject.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RootUIController.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UIThreeButtonMessage.h"

namespace quorvel::testing {

class PopupTest : public ::testing::Test {
protected:
    engine::UiHarness ui{1080, 1960};
    engine::GameObject* canvas = nullptr;
    RootUIController* root = nullptr;

    void SetUp() override {
        RegisterPopupComponents();
        canvas = &ui.GetEngine().CreateObject("SceneCanvas");
        engine::RectTransform::Ensure(*canvas);
        auto& scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler.SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1960});
        // The harness screen equals the reference resolution, so the scale comes to 1960 / 1960 =
        // 1.
        scaler.SetMatchWidthOrHeight(1);
        canvas->AddComponent<engine::Canvas>();
        root = &canvas->AddComponent<RootUIController>();
        // Tests push handlers straight onto this stack, so it has to exist before the test body
        // runs.
        root->OnESCActionStack = std::make_unique<std::stack<OnESCAction>>();
        ui.Step();
    }

    // With QUORVEL_SCREENSHOT_DIR set, saves the screen there as name.
    void SaveShot(const std::string& name) {
        // With the variable unset getenv returns null and nothing is written, so ordinary runs
        // leave no images.
        if (const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR")) ui.Screenshot(std::string(dir) + "/" + name);
    }
    template <class T>
    T* Open(PopupParam param) {
        // Returns what OpenPopup returns, which can be null, so callers assert on it before use.
        return OpenPopup<T>(ui.GetEngine(), canvas, std::move(param));
    }
    static engine::Vector2 TextSize(const UIPopupMessage& popup) {
        return engine::RectTransform::Of(popup.Text_Main->GetGameObject())->Size();
    }
    static engine::Vector2 PanelSize(const UIPopupMessage& popup) { return popup.RectTransform_Background->Size(); }
};

}  // namespace quorvel::testing
