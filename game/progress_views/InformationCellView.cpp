#include "game/progress_views/InformationCellView.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/progress_views/ListedPicture.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr float kTextWidth = 650;
constexpr std::int32_t kNothingKnown = 37;

}  // namespace

float InformationCellView::CellHeight(float textHeight, float margin, float minimum) {
    return textHeight >= 80 ? textHeight + margin : minimum;
}

void InformationCellView::Marker(std::size_t sprite, float size) {
    if (!Image_Node) return;
    if (sprite < NodeSprite.size()) {
        Image_Node->SetSprite(NodeSprite[sprite]);
    } else {
        engine::Debug::LogError(engine::Str("InformationCellView: no marker ", sprite), this);
    }
    if (engine::RectTransform* rect = engine::RectTransform::Of(Image_Node->GetGameObject())) rect->SetSizeDelta({size, size});
}

void InformationCellView::TextBox(float height) {
    if (!Text_InformationText) return;
    if (engine::RectTransform* rect = engine::RectTransform::Of(Text_InformationText->GetGameObject())) {
        rect->SetSizeDelta({kTextWidth, height});
    }
}

void InformationCellView::SetData(std::int32_t ID, float& height) {
    TextBox(120);
    if (Image_QuestIcon) Image_QuestIcon->GetGameObject().SetActive(false);
    const Informations& record = Table::Informations[ID];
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
            Image_QuestIcon->GetGameObject().SetActive(true);
            Image_QuestIcon->PreserveAspect = true;
            Image_QuestIcon->SetSprite(ListedPicture(record.Image));
        }
        margin = 160;
        minimum = 240;
    }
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
        TextBox(Text_InformationText->PreferredHeight());
    }
    if (RectTransform_Cell) RectTransform_Cell->SetSizeDelta({RectTransform_Cell->SizeDelta().X, EmptyHeight});
    height = EmptyHeight;
}

}  // namespace quorvel
