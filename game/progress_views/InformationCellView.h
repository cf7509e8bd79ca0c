#pragma once
// One entry of a character profile's information list. An ordinary entry (Type 0) has
// a large marker and may carry a picture; any other type is highlighted with a small
// marker. The cell measures itself from its text: text box height plus a margin, never
// below a minimum, when the text box is at least 80 high. The text wraps before the
// entry's picture and the cell's edge, whatever the cell's width.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace quorvel {

class InformationCellView : public engine::ListCell {
public:
    // Height of the cell shown while nothing is known of the character.
    static constexpr float EmptyHeight = 240;

    engine::Ref<engine::RectTransform> RectTransform_Cell;
    engine::Ref<engine::Image> Image_Node;
    engine::Ref<engine::Image> Image_QuestIcon;
    engine::Ref<engine::Text> Text_InformationText;
    // Markers: 0 the empty list's, 1 an ordinary entry's, 2 a highlighted entry's.
    std::vector<std::shared_ptr<const engine::Sprite>> NodeSprite;

    // The cell height for a text box of textHeight: textHeight + margin when it is at
    // least 80, else minimum.
    static float CellHeight(float textHeight, float margin, float minimum);

    // Shows Informations[ID] and sets height to the cell's height.
    void SetData(std::int32_t ID, float& height);
    // Shows text 37 (nothing known yet) and sets height to 240.
    void SetData(float& height);

private:
    void Marker(std::size_t sprite, float size);
    // The text box's width: 650, less what would reach the picture or the cell's edge.
    float TextWidth() const;
    void TextBox(float height);
};

}  // namespace quorvel
