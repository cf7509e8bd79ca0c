#pragma once
// The base of a recycling list's cell views. A cell is made from a template object
// that carries a ListCell; the list hides cells that scroll away and hands them out
// again for the same template.

#include "engine/core/Component.h"

namespace engine {

class ListCell : public Component {
public:
    // The data index the cell shows now (-1 while it is recycled).
    int DataIndex = -1;
    // The position of the cell among the cells the list has made visible.
    int CellIndex = -1;

    // Called when the list asks the cell to refresh what it shows.
    virtual void RefreshCellView() {}

    // The template cell this one was made from (nullptr for a template itself).
    const ListCell* Origin() const { return origin_; }

private:
    friend class ListView;
    const ListCell* origin_ = nullptr;
};

}  // namespace engine
