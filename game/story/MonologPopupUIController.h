#pragma once
// The monologue card over the chat tab: a thumbnail and the node's text in an 820 × 820
// card, with a skip button that shortens the story engine's wait. Shown by
// ShowContent, hidden by the story engine deactivating its object.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"

namespace quorvel {

class MonologPopupUIController : public UIController {
public:
    // The card of the current chat tab; empty without one.
    static inline engine::Ref<MonologPopupUIController> Instance;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image_Thumbnail;
    engine::Ref<engine::Text> Text_Content;
    engine::Ref<engine::Button> Button_Skip;

    // Becomes Instance, hides itself, moves to the top of its siblings, takes the global
    // font, and binds the skip button to Skip() of the chat view current now.
    void Setup();
    // Shows node ID's thumbnail and text (label 700 wide, as tall as its text) in a
    // card of 820 × 820, and activates the card.
    void ShowContent(std::int32_t ID);
    // Whether the card's object is active.
    bool IsShown() const;
};

}  // namespace quorvel
