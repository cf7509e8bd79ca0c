/*
 * Measures chat cells by passing a node's data to a clone of the cell's template. Measure asks
 * CellFor for the cell at a position; CellFor clones the template under parent_ when it has no
 * cell for it yet and remembers the match in cells_. The clones are listed in made_, from which
 * the destructor removes them.
 */
#include "game/story/ChatCellMeasurer.h"

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Clone.h"

namespace quorvel {

ChatCellMeasurer::ChatCellMeasurer(engine::GameObject& parent, const std::vector<engine::Ref<ChatCellView>>& prefabs)
    : parent_(parent), prefabs_(prefabs), cells_(prefabs.size(), nullptr) {}

ChatCellMeasurer::~ChatCellMeasurer() {
    for (engine::GameObject* copy : made_) {
        copy->SetActive(false);
        copy->GetEngine().Destroy(*copy);
    }
}

ChatCellView* ChatCellMeasurer::CellFor(std::size_t position) {
    if (position >= prefabs_.size()) return nullptr;
    if (cells_[position]) return cells_[position];
    const ChatCellView* cellTemplate = prefabs_[position].Get();
    if (!cellTemplate) return nullptr;
    // Two positions may share a template: they share its cell.
    for (std::size_t other = 0; other < prefabs_.size(); ++other) {
        if (cells_[other] && prefabs_[other].Get() == cellTemplate) return cells_[position] = cells_[other];
    }
    engine::GameObject* copy = engine::CloneTree(cellTemplate->GetGameObject(), &parent_);
    if (!copy) return nullptr;
    // Recorded before the search below, so the destructor removes the copy even if no component
    // matches.
    made_.push_back(copy);
    for (std::size_t i = 0; i < copy->ComponentCount(); ++i) {
        auto* candidate = dynamic_cast<ChatCellView*>(&copy->GetComponentAt(i));
        // The cast accepts any ChatCellView; the typeid test keeps only the template's exact
        // class.
        if (candidate && typeid(*candidate) == typeid(*cellTemplate)) return cells_[position] = candidate;
    }
    return nullptr;
}

bool ChatCellMeasurer::Measure(std::size_t position, std::int32_t node, float& height) {
    ChatCellView* cell = CellFor(position);
    // Without a cell, height stays as the caller set it.
    if (!cell) return false;
    cell->SetData(node, height);
    return true;
}

}  // namespace quorvel
