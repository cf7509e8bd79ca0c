/*
 * Fills the chat cells that show a picture, an animation or nothing at all. Each SetData writes
 * the row height through its reference argument, and the two picture cells also turn the node's
 * text into a sprite path and replace the tap listener, so that refilling a cell never leaves an
 * earlier node's listener behind.
 */
#include "game/story/PictureChatCells.h"

#include "engine/scene/Assets.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {

void ImageChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    engine::Button* button = Button_ShowContent.Get();
    if (button) button->OnClick.RemoveAllListeners();
    const bool artifact = Table::ChatData[id].NodeType == TagManager::Table::Tag::NodeType::Artifact;
    const std::string path = (artifact ? "Achievement/" : "Images/") + StoryText(id);
    height = artifact ? 480.f : 680.f;
    if (button) {
        button->SetInteractable(!artifact);
        if (!artifact) {
            // Captured by value because the tap comes after this call has returned; ShowImage is
            // also looked up only then.
            button->OnClick.AddListener([path] {
                auto& show = ChatViewUIController::Screens.ShowImage;
                if (show) show(engine::LoadSprite(path));
            });
        }
    }
    if (Image_Content) {
        Image_Content->PreserveAspect = true;
        Image_Content->SetSprite(engine::LoadSprite(path));
    }
}

void AnimationChatCellView::SetData(std::int32_t id, float& height) {
    // Text "wave" loads "Images/wave01" and fires trigger "wave".
    const std::string name = StoryText(id);
    if (Image_Content) Image_Content->SetSprite(engine::LoadSprite("Images/" + name + "01"));
    if (engine::Button* button = Button_Background.Get()) {
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([this, name] {
            if (Animator) Animator->SetTrigger(name);
        });
    }
    height = 480;
}

void BlankChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    // Written after the base call, which receives the same reference.
    height = 0;
}

}  // namespace quorvel
