/*
 * Fills chat cells with a node's text and tells the caller, through height, how tall the line
 * becomes. Each SetData runs the base class first. The text cells then fix the label's width, read
 * its preferred height at that width and size the background from the result. Setup only applies
 * the global font.
 */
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
    // Null for a missing component, so callers test one pointer for both.
    return component ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

}  // namespace

void NormalChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    engine::Text* label = Text_Content.Get();
    engine::RectTransform* labelRect = RectOf(label);
    // Without a label the height stays as the base call left it.
    if (!labelRect) return;
    // The bubble is 80 wider than its label and stays inside the cell.
    engine::RectTransform* bubbleRect = RectOf(Image_Background.Get());
    // With room for 600, the label may be 520 wide, since the bubble adds 80. The floor of 1 keeps
    // the width positive in a very narrow cell.
    const float widest = bubbleRect ? std::max(1.f, std::min(MaxWidthSize, RoomFor(*bubbleRect) - 80)) : MaxWidthSize;
    // The label gets the widest width before its text is measured, so a size left from an earlier
    // filling plays no part.
    labelRect->SetSize({widest, 0});
    label->SetText(StoryText(ID));
    // Short texts shrink the bubble. Rounding up keeps the label from being a fraction narrower
    // than its text.
    const float width = std::min(widest, std::ceil(label->PreferredWidth()));
    labelRect->SetSize({width, 0});
    labelRect->SetSize({width, label->PreferredHeight()});
    const engine::Vector2 size = labelRect->Size();
    height = size.Y + 60;
    if (engine::RectTransform* bubble = RectOf(Image_Background.Get())) bubble->SetSize({size.X + 80, height});
    // A label 50 tall gives a bubble of 110 and a line of 150; these 40 lie outside the bubble.
    height += 40;
}

void NormalChatCellView::Setup() { ApplyGlobalFont(Text_Content.Get()); }

// Name and picture are each optional; the height is fixed and does not depend on either.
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
    // The background keeps its width where the cell has room for it; the label stays 80
    // narrower than the background.
    engine::RectTransform* background = RectOf(Image_Background.Get());
    // Read only once, because the SetSize below overwrites the background's width. Reading it
    // again would let one narrow cell shrink every later filling.
    if (background && !templateWidth_) templateWidth_ = background->Size().X;
    // A template width of 1000 in a cell with room for 800 gives a background of 800 and a label
    // of 720.
    const float backgroundWidth = background ? std::max(1.f, std::min(*templateWidth_, RoomFor(*background))) : 0;
    const float width = background ? std::max(1.f, std::min(MaxWidthSize, backgroundWidth - 80)) : MaxWidthSize;
    labelRect->SetSize({width, 0});
    labelRect->SetSize({width, label->PreferredHeight()});
    height = labelRect->Size().Y + 40;
    if (background) background->SetSize({backgroundWidth, height});
    // Added after the background is sized, so these 80 are space around it: a label 50 tall gives
    // a background of 90 and a line of 170.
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
