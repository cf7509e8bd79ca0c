/*
 * Lays out one profile entry and reports its height to the caller. Both SetData overloads follow
 * the same order: picture visibility, text box width, text, measured height, cell size. The order
 * matters because the preferred height depends on how the text wraps, and the wrapping depends on
 * the width left by the picture.
 */
#include "game/progress_views/InformationCellView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/progress_views/ListedPicture.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

// The text box's width in a cell of the reference width; a narrower cell, or the
// entry's picture, leaves it less, with this gap before the picture or the edge.
constexpr float kTextWidth = 650;
constexpr float kGap = 20;
constexpr std::int32_t kNothingKnown = 37;

}  // namespace

// The two cases meet at 80 with the margins used below: 80 + 160 = 240 for an ordinary entry and
// 80 + 100 = 180 for a highlighted one, so the height does not jump there. An ordinary text 200
// high gives 360; one 40 high gives 240.
float InformationCellView::CellHeight(float textHeight, float margin, float minimum) {
    return textHeight >= 80 ? textHeight + margin : minimum;
}

void InformationCellView::Marker(std::size_t sprite, float size) {
    if (!Image_Node) return;
    // An index past the sprite list is logged and keeps the old sprite, but the marker is still
    // resized.
    if (sprite < NodeSprite.size()) {
        Image_Node->SetSprite(NodeSprite[sprite]);
    } else {
        engine::Debug::LogError(engine::Str("InformationCellView: no marker ", sprite), this);
    }
    if (engine::RectTransform* rect = engine::RectTransform::Of(Image_Node->GetGameObject())) rect->SetSizeDelta({size, size});
}

float InformationCellView::TextWidth() const {
    engine::RectTransform* text = Text_InformationText ? engine::RectTransform::Of(Text_InformationText->GetGameObject()) : nullptr;
    engine::RectTransform* cell = RectTransform_Cell.Get();
    if (!text || !cell) return kTextWidth;
    // In the cell's units: the text's left edge, and the right edge it may reach, a gap
    // before the picture when the entry shows one, else before the cell's edge.
    const float scale = cell->WorldTransform().Scale.X;
    // Guards the divisions below against a cell scaled to zero.
    if (scale <= 0) return kTextWidth;
    const float left = text->WorldRect().X / scale;
    float right = cell->WorldRect().XMax() / scale - kGap;
    // Reads the picture's active flag, so SetData must set it before asking for a width.
    if (Image_QuestIcon && Image_QuestIcon->GetGameObject().ActiveSelf()) {
        if (engine::RectTransform* icon = engine::RectTransform::Of(Image_QuestIcon->GetGameObject())) {
            right = std::min(right, icon->WorldRect().X / scale - kGap);
        }
    }
    // With the text at 200 and the cell's edge at 1000, 980 - 200 = 780 is cut to 650; a picture
    // starting at 700 leaves 680 - 200 = 480. The width never falls below the gap, even if the
    // edges cross.
    return std::clamp(right - left, kGap, kTextWidth);
}

void InformationCellView::TextBox(float height) {
    if (!Text_InformationText) return;
    if (engine::RectTransform* rect = engine::RectTransform::Of(Text_InformationText->GetGameObject())) {
        rect->SetSizeDelta({TextWidth(), height});
    }
}

void InformationCellView::SetData(std::int32_t ID, float& height) {
    const Informations& record = Table::Informations[ID];
    // The picture first: the text wraps before it.
    if (Image_QuestIcon) Image_QuestIcon->GetGameObject().SetActive(record.Type == 0 && record.Image != 0);
    // The height of 120 is provisional; this call is for the width, which must be set before
    // PreferredHeight is read.
    TextBox(120);
    float margin = 0;
    float minimum = 0;
    float textHeight = 0;
    if (record.Type != 0) {
        Marker(2, 60);
        if (Text_InformationText) Text_InformationText->SetText("<color=white>" + StoryText(record.Content) + "</color>");
        textHeight = Text_InformationText ? Text_InformationText->PreferredHeight() : 0;
        margin = 100;
        minimum = 180;
    } else {
        Marker(1, 140);
        if (Text_InformationText) Text_InformationText->SetText(StoryText(record.Content));
        textHeight = Text_InformationText ? std::ceil(Text_InformationText->PreferredHeight()) : 0;
        if (record.Image != 0 && Image_QuestIcon) {
            Image_QuestIcon->PreserveAspect = true;
            Image_QuestIcon->SetSprite(ListedPicture(record.Image));
        }
        margin = 160;
        minimum = 240;
    }
    // Replaces the provisional height with the measured one. Without a text object the measured
    // height is 0 and the cell takes its minimum.
    TextBox(textHeight);
    height = CellHeight(textHeight, margin, minimum);
    if (RectTransform_Cell) RectTransform_Cell->SetSizeDelta({0, height});
}

void InformationCellView::SetData(float& height) {
    Marker(0, 140);
    if (Image_QuestIcon) Image_QuestIcon->GetGameObject().SetActive(false);
    TextBox(120);
    if (Text_InformationText) {
        Text_InformationText->SetText(StoryText(kNothingKnown));
        // The text box follows its text, but the cell stays at EmptyHeight however long the text
        // is.
        TextBox(Text_InformationText->PreferredHeight());
    }
    if (RectTransform_Cell) RectTransform_Cell->SetSizeDelta({RectTransform_Cell->SizeDelta().X, EmptyHeight});
    height = EmptyHeight;
}

}  // namespace quorvel
