/*
 * Both rules run on enabling and every late update, so they follow parent size changes, and they
 * write only when the result differs.
 */
#include "engine/ui/ColumnLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void WidthLimit::Apply() {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect || MaxWidth <= 0) return;
    const Vector2 parent = rect->ParentSize();
    const float across = parent.X * (rect->AnchorMax().X - rect->AnchorMin().X);
    // SizeDelta is relative to the anchored width: 1000 units across with a limit of 600 gives
    // -400.
    const float inset = -std::max(0.f, across - MaxWidth);
    const Vector2 size = rect->SizeDelta();
    if (size.X != inset) rect->SetSizeDelta({inset, size.Y});
}

void FillParentWidth::Apply() {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect) return;
    const float width = rect->Size().X, parent = rect->ParentSize().X;
    if (width <= 0 || parent <= 0) return;
    // A width of 500 in a parent of 800 gives 1.6.
    const float scale = std::max(1.f, parent / width);
    const Vector3 current = rect->LocalScale();
    if (std::abs(current.X - scale) > 1e-5f || std::abs(current.Y - scale) > 1e-5f) rect->SetLocalScale({scale, scale, current.Z});
}

}  // namespace engine
