#pragma once
// The chat cells without text: pictures (story pictures that open full screen, and
// achievement pictures that do not), the chat log's animation cell, and the blank line.

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/story/ChatCellView.h"

namespace quorvel {

// An Image node: "Images/{text}", 680 tall, tap opens it full screen. An Artifact
// node: "Achievement/{text}", 480 tall, taps ignored. The picture keeps its aspect.
class ImageChatCellView : public ChatCellView {
public:
    engine::Ref<engine::Image> Image_Content;
    engine::Ref<engine::Button> Button_ShowContent;

    void SetData(std::int32_t id, float& height) override;
};

// The chat log's animation line: "Images/{text}01", a tap fires the animator trigger
// named by the node's text; 480 tall. Does not set ID.
class AnimationChatCellView : public ChatCellView {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Image> Image_Content;
    engine::Ref<engine::Button> Button_Background;

    void SetData(std::int32_t id, float& height) override;
};

// A line of height 0 (monologues, blank nodes and animations in the running chat).
class BlankChatCellView : public ChatCellView {
public:
    void SetData(std::int32_t id, float& height) override;
};

}  // namespace quorvel
