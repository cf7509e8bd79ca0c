#pragma once
// One character of the follower tab: portrait, name and (for characters that have one)
// the reliability bar. A character not met yet shows the default portrait and "???"
// and opens nothing; a met one opens the profile. The first cell, the player's own,
// carries a guide line and a caption.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/progress_views/UILikabilityView.h"

namespace quorvel {

class FollowerCellView : public engine::ListCell {
public:
    static constexpr const char* DefaultPortrait = "Thumbnail/default";

    engine::Ref<UILikabilityView> StackView_Likability;
    engine::Ref<engine::Image> Image_Thumbnail;
    engine::Ref<engine::Text> Text_Name;
    engine::Ref<engine::RawImage> Image_Guideline;
    engine::Ref<engine::Text> Text_Follower;
    engine::Ref<engine::Button> Button_ShowContent;

    // The template's labels take the global font, so every cell made from it has it.
    void Setup();
    // Shows character ID as the rules above say.
    void SetData(std::int32_t ID);
};

}  // namespace quorvel
