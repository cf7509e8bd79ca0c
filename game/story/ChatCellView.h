#pragma once
// The base of every chat cell: the chat view and the chat log bind one per shown line.
// A cell fills itself from the story node id it is given, lays its parts out and writes
// the height of its line (view units) into the line's stored height. Binding the same
// line again gives the same result.

#include <cstdint>

#include "engine/ui/ListCell.h"

namespace engine {
class RectTransform;
}

namespace quorvel {

class ChatCellView : public engine::ListCell {
public:
    // The node id shown.
    std::int32_t ID = 0;

    // The cell's own layout rectangle, or nullptr.
    engine::RectTransform* RectTransform() const;

    // Shows node id and overwrites height with the height of its line. The base sets ID.
    virtual void SetData(std::int32_t id, float& height);
    // Run once on each template: fonts and fixed texts. Nothing in the base.
    virtual void Setup() {}

protected:
    // How wide a part of the cell may grow within the cell's width, keeping EdgeMargin
    // from the side it grows towards (both sides for a centred part): from where it is
    // placed for a part at the left or right edge. A narrow window's cells leave their
    // parts less room than the reference screen does.
    float RoomFor(const engine::RectTransform& part) const;
    static constexpr float EdgeMargin = 40;
};

}  // namespace quorvel
