#include "game/story/TextChatCells.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/ui/RectTransform.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {

namespace {

engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

}  // namespace

void NormalChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    engine::Text* label = Text_Content.Get();
    engine::RectTransform* labelRect = RectOf(label);
    if (!labelRect) return;
    labelRect->SetSize({MaxWidthSize, 0});
    label->SetText(StoryText(ID));
    const float width = std::min(MaxWidthSize, std::ceil(label->PreferredWidth()));
    labelRect->SetSize({width, 0});
    labelRect->SetSize({width, label->PreferredHeight()});
    const engine::Vector2 size = labelRect->Size();
    height = size.Y + 60;
    if (engine::RectTransform* bubble = RectOf(Image_Background.Get())) bubble->SetSize({size.X + 80, height});
    height += 40;
}

void NormalChatCellView::Setup() { ApplyGlobalFont(Text_Content.Get()); }

void NameChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    const ChatData& node = Table::ChatData[id];
    if (Text_Content) Text_Content->SetText(StoryText(node.Name));
    if (Image_Thumbnail) Image_Thumbnail->SetSprite(engine::LoadSprite("Thumbnail/" + node.Thumbnail));
    height = 100;
}

void NameChatCellView::Setup() { ApplyGlobalFont(Text_Content.Get()); }

void SystemChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    engine::Text* label = Text_Content.Get();
    engine::RectTransform* labelRect = RectOf(label);
    if (!labelRect) return;
    label->SetText(StoryText(ID));
    labelRect->SetSize({MaxWidthSize, 0});
    labelRect->SetSize({MaxWidthSize, label->PreferredHeight()});
    height = labelRect->Size().Y + 40;
    if (engine::RectTransform* background = RectOf(Image_Background.Get())) {
        background->SetSize({background->Size().X, height});
    }
    height += 80;
    if (engine::RectTransform* own = RectTransform()) own->SetSize({own->Size().X, height});
}

void SystemChatCellView::Setup() { ApplyGlobalFont(Text_Content.Get()); }

void TestChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    engine::Text* label = Text_Content.Get();
    engine::RectTransform* labelRect = RectOf(label);
    if (!labelRect) return;
    label->SetText(StoryText(id));
    labelRect->SetSize({MaxWidth, 0});
    labelRect->SetSize({MaxWidth, label->PreferredHeight()});
    if (engine::RectTransform* own = RectTransform()) own->SetSize({own->Size().X, height});
    height = labelRect->Size().Y + 80;
}

}  // namespace quorvel
