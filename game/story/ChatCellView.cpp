#include "game/story/ChatCellView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace quorvel {

engine::RectTransform* ChatCellView::RectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

void ChatCellView::SetData(std::int32_t id, float& /*height*/) { ID = id; }

}  // namespace quorvel
