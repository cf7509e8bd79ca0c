#pragma once
// Measures conversation lines without the list: one cell per chat cell template, made
// under a parent on first use and bound to each line in turn, which writes the line's
// height. The cells are hidden and destroyed with the measurer, so measuring any number
// of lines leaves no cell behind (a list would keep one recycled cell per line).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/Object.h"
#include "game/story/ChatCellView.h"

namespace quorvel {

class ChatCellMeasurer {
public:
    // Cells are made from prefabs (by template position) under parent.
    ChatCellMeasurer(engine::GameObject& parent, const std::vector<engine::Ref<ChatCellView>>& prefabs);
    ~ChatCellMeasurer();
    ChatCellMeasurer(const ChatCellMeasurer&) = delete;
    ChatCellMeasurer& operator=(const ChatCellMeasurer&) = delete;

    // Binds the cell of template position to node, which writes height. False when the
    // position has no template (nothing is written).
    bool Measure(std::size_t position, std::int32_t node, float& height);

private:
    ChatCellView* CellFor(std::size_t position);

    engine::GameObject& parent_;
    const std::vector<engine::Ref<ChatCellView>>& prefabs_;
    // The measuring cell of each template position, once made (nullptr before).
    std::vector<ChatCellView*> cells_;
    std::vector<engine::GameObject*> made_;
};

}  // namespace quorvel
