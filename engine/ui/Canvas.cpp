/*
 * Fits a root canvas to the screen by dividing the pixel size by the scale factor, then scaling
 * the rectangle back up by it. A nested canvas keeps its layout and has factor 1.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    return !rect || !rect->ParentRect();
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return 1;
    auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    Vector2 screen = UISystem::Of(GetEngine()).GetScreen().Size();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(screen) : 1.f;
}

void Canvas::ApplyScreen() {
    if (!IsRootCanvas()) return;
    RectTransform& rect = RectTransform::Ensure(GetGameObject());
    float scale = ScaleFactor();
    Vector2 screen = UISystem::Of(GetEngine()).GetScreen().Size();
    RectLayout layout;
    layout.AnchorMin = layout.AnchorMax = layout.Pivot = {0, 0};
    layout.AnchoredPosition = {0, 0};
    // At scale 2, a 1080 pixel wide screen gives 540 units, which the local scale below turns back
    // into 1080 pixels.
    layout.SizeDelta = {screen.X / scale, screen.Y / scale};
    rect.SetLayout(layout);
    rect.SetLocalScale({scale, scale, 1});
}

void Canvas::OnEnable() { ApplyScreen(); }

}  // namespace engine
