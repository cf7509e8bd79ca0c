/*
 * Keeps a rectangle's anchors on the screen's safe area by comparing the current screen with the
 * last one applied, each frame, and recomputing only on a difference.
 */
#include "game/core/SafeAreaController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace quorvel {
namespace {

bool SameScreen(const engine::Screen& a, const engine::Screen& b) {
    return a.Width == b.Width && a.Height == b.Height && a.SafeArea.X == b.SafeArea.X && a.SafeArea.Y == b.SafeArea.Y &&
           a.SafeArea.Width == b.SafeArea.Width && a.SafeArea.Height == b.SafeArea.Height;
}

}  // namespace

// Only this first attempt warns; later ones fail silently.
void SafeAreaController::Awake() { Apply(true); }

void SafeAreaController::LateUpdate() {
    const engine::Screen& screen = engine::UISystem::Of(GetEngine()).GetScreen();
    if (!hasApplied_ || !SameScreen(screen, applied_)) Apply(false);
}

void SafeAreaController::Apply(bool warn) {
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const engine::Screen& screen = engine::UISystem::Of(GetEngine()).GetScreen();
    // Recorded even when the anchors cannot be set, so a failed attempt is repeated only after the
    // screen changes.
    applied_ = screen;
    hasApplied_ = true;
    if (!rect || screen.Width <= 0 || screen.Height <= 0) {
        if (warn) engine::Debug::LogWarning("SafeAreaController: no rectangle or no screen size", this);
        return;
    }
    const engine::Rect& area = screen.SafeArea;
    float w = static_cast<float>(screen.Width);
    float h = static_cast<float>(screen.Height);
    // On a 1000 by 2000 screen, an area at y 100 with full width and height 1800 gives anchors (0,
    // 0.05) and (1, 0.95).
    rect->SetAnchors({area.X / w, area.Y / h}, {(area.X + area.Width) / w, (area.Y + area.Height) / h});
}

}  // namespace quorvel
