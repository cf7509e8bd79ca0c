/*
 * Connects the four tab buttons to the game scene and shows which tab is current. A press first
 * updates the highlight and then asks the scene to show the matching view. Both loops run over the
 * tab numbers 1 to 4 and find the button through one lookup, so a missing button is skipped.
 */
#include "game/scenes/UITabBarView.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/scenes/GameSceneUIController.h"

namespace quorvel {
namespace {

constexpr engine::Color kCurrent{0.18f, 0.44f, 0.84f, 1};
constexpr engine::Color kOther{0.62f, 0.66f, 0.71f, 1};

}  // namespace

void UITabBarView::Setup() {
    for (int n = 1; n <= 4; ++n) {
        auto type = static_cast<eSelectedViewportType>(n);
        engine::Button* button = ButtonOf(type);
        if (!button) {
            engine::Debug::LogWarning(engine::Str("UITabBarView: no button for tab ", n), this);
            continue;
        }
        // Clearing first keeps a repeated Setup from running the same press twice.
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([this, type] {
            HighlightCurrentViewTargetButton(type);
            if (GameSceneUIController* scene = GameSceneUIController::Instance.Get()) scene->ShowSelectedView(type);
        });
    }
    // Sets only the look of the bar; the scene is not asked to show a view here.
    HighlightCurrentViewTargetButton(eSelectedViewportType::CHATVIEW);
}

void UITabBarView::HighlightCurrentViewTargetButton(eSelectedViewportType currentSelected) {
    for (int n = 1; n <= 4; ++n) {
        auto type = static_cast<eSelectedViewportType>(n);
        engine::Button* button = ButtonOf(type);
        if (!button) continue;
        // The current tab cannot be pressed again, so its view is not requested twice in a row.
        button->SetInteractable(type != currentSelected);
        // The icon shows which tab is current: accent for it, grey for the others.
        // Its parts named "Core" take the same colour.
        if (engine::GameObject* icon = button->GetGameObject().Find("Icon")) {
            const engine::Color colour = type == currentSelected ? kCurrent : kOther;
            std::vector<engine::Graphic*> graphics;
            // Inactive parts are included, so a hidden part already has the right colour when it
            // is shown.
            icon->GetComponentsInChildren(graphics, engine::IncludeInactive::Yes);
            for (engine::Graphic* graphic : graphics) {
                engine::GameObject& part = graphic->GetGameObject();
                // Graphics under the icon with any other name keep their own colour.
                if (&part == icon || part.GetName() == "Core") graphic->SetColor(colour);
            }
        }
    }
}

// Returns null for a value outside the four tabs as well as for an unassigned button, so callers
// must check.
engine::Button* UITabBarView::ButtonOf(eSelectedViewportType type) const {
    switch (type) {
        case eSelectedViewportType::CHATVIEW: return Button_ShowChatView.Get();
        case eSelectedViewportType::TIMELINEVIEW: return Button_ShowTimelineView.Get();
        case eSelectedViewportType::FOLLOWERVIEW: return Button_ShowFollowerView.Get();
        case eSelectedViewportType::SETTINTGVIEW: return Button_ShowSettingView.Get();
        default: return nullptr;
    }
}

}  // namespace quorvel
