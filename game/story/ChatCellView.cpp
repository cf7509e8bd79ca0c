/*
 * Gives chat cells their own rectangle, the binding that only records the id, and the width limit
 * of a part.
 */
#include "game/story/ChatCellView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace quorvel {

engine::RectTransform* ChatCellView::RectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

void ChatCellView::SetData(std::int32_t id, float& /*height*/) { ID = id; }

float ChatCellView::RoomFor(const engine::RectTransform& part) const {
    const engine::RectTransform* own = RectTransform();
    const float width = own ? own->Size().X : 0;
    const float anchor = part.AnchorMin().X;
    const float x = part.AnchoredPosition().X;
    // With width 1000, a left part at x 120 gets 840, a right part at -120 also 840.
    if (anchor <= 0) return width - x - EdgeMargin;
    if (anchor >= 1) return width + x - EdgeMargin;
    return width - 2 * EdgeMargin;
}

}  // namespace quorvel
