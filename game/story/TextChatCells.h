#pragma once
// The chat cells that show text: message bubbles (and the chat log's monologue text),
// speaker headers, system lines, and the plain test cell.

#include <optional>
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/ChatCellView.h"

namespace quorvel {

// A message bubble sized to its text: the label at most MaxWidthSize wide (less in a
// cell too narrow for that bubble), the bubble 80 wider and 60 taller than the label,
// the line 100 taller than the label.
class NormalChatCellView : public ChatCellView {
public:
    engine::Ref<engine::Text> Text_Content;
    engine::Ref<engine::Image> Image_Background;
    float MaxWidthSize = 700;

    void SetData(std::int32_t id, float& height) override;
    void Setup() override;
};

// A speaker header: the name (text of the node's Name) and the picture
// "Thumbnail/{node's Thumbnail}"; 100 tall.
class NameChatCellView : public ChatCellView {
public:
    engine::Ref<engine::Text> Text_Content;
    engine::Ref<engine::Image> Image_Thumbnail;

    void SetData(std::int32_t id, float& height) override;
    void Setup() override;
};

// A system line: the label MaxWidthSize wide, the background 40 taller, the line 120
// taller than the label. In a cell too narrow for the template's background, the
// background takes the room there is and the label stays 80 narrower.
class SystemChatCellView : public ChatCellView {
public:
    float MaxWidthSize = 900;
    engine::Ref<engine::Image> Image_Background;
    engine::Ref<engine::Text> Text_Content;

    void SetData(std::int32_t id, float& height) override;
    void Setup() override;

private:
    // The background's width in the template, read at the first filling.
    std::optional<float> templateWidth_;
};

// A plain text cell that neither list chooses: the label MaxWidth wide, the line 80
// taller than the label.
class TestChatCellView : public ChatCellView {
public:
    float MaxWidth = 900;
    engine::Ref<engine::Text> Text_Content;

    void SetData(std::int32_t id, float& height) override;
};

}  // namespace quorvel
