#pragma once
// A list that shows many data items with a few cell views. Its delegate answers the
// number of cells, each cell's size in the scrolling direction and the cell view for a
// data index; the list asks for a cell only when it becomes visible, hides (never
// destroys) cells that leave the view and hands them out again for the same template.
//
// ReloadData(f) recycles every shown cell, asks every size, sizes the content to the
// sum, scrolls to f of the scrollable range (0 start, 1 end) and makes the visible
// cells. A frame's cost depends on the cells in view, not on how many there are.
// The list works with a ScrollRect on the same object (added when missing); its
// content, made when missing, holds the cells.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ListView;
class ScrollRect;

class IListViewDelegate {
public:
    virtual ~IListViewDelegate() = default;
    // How many data items the list shows.
    virtual int GetNumberOfCells(ListView& list) = 0;
    // The size of an item's cell in the scrolling direction.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // The bound cell view of an item; take it from list.GetCellView(template).
    virtual ListCell* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

enum class ListOrientation { Vertical, Horizontal };

class ListView : public Component {
public:
    // Answers the list's questions; the list never owns it. Clear it before it dies.
    IListViewDelegate* Delegate = nullptr;
    ListOrientation Orientation = ListOrientation::Vertical;
    // Space between two cells, and before the first and after the last.
    float Spacing = 0;
    float PaddingStart = 0;
    float PaddingEnd = 0;

    // Recycles every cell and lays the list out again (see above).
    void ReloadData(float scrollPositionFactor = 0);
    // Lays the list out again after items were added at its end, without the cost of a
    // reload: the first unchangedCount items must show what they showed at the last
    // reload or update. Their shown cells stay bound; the other items' sizes are asked,
    // the list scrolls to f of its range and shows what comes into view. A cell may
    // measure itself when bound, so the size of every cell bound since the last
    // reload or update is asked again, and the layout repeated until nothing moves:
    // the list ends as ReloadData twice would leave it, each new cell bound once.
    void UpdateData(int unchangedCount, float scrollPositionFactor);
    // The same, keeping the distance scrolled from the start (within the new range), as
    // a reader scrolled back expects; the items past unchangedCount are bound once
    // each, in view or not, so that they measure themselves.
    void UpdateDataAt(int unchangedCount);
    // A cell made from the template: a hidden one when there is one, else a new copy.
    ListCell* GetCellView(const ListCell& cellTemplate);

    // Distance scrolled from the start, in layout units.
    float ScrollPosition() const;
    // Scrolls (clamped to the range) and shows the cells that come into view.
    void SetScrollPosition(float position);
    // Content size minus viewport size; 0 when nothing scrolls.
    float ScrollSize() const;
    // ScrollPosition / ScrollSize; 0 when nothing scrolls.
    float NormalizedScrollPosition() const;
    // Scrolls so that the data index's cell starts at the start of the view.
    void JumpToDataIndex(int dataIndex);

    // Number of items at the last reload.
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The shown cell of a data index, or nullptr.
    ListCell* VisibleCell(int dataIndex) const;
    // Shown cells in data order.
    std::vector<ListCell*> VisibleCells() const;
    // Cells made so far, shown or hidden.
    int MadeCellCount() const { return made_; }
    // The scroll rect on the list's object, and the content that holds the cells.
    ScrollRect& Scroll();
    RectTransform& Container();

    void Awake() override;
    void LateUpdate() override;

private:
    float ViewportSize() const;
    // Shows the cells in view and recycles the others.
    void Refresh();
    void Recycle(ListCell& cell);
    void Place(ListCell& cell, int dataIndex);
    // Offsets from item first on, after its size or a later one changed.
    void ComputeOffsets(std::size_t first);
    // Sizes the content to the offsets and scrolls to f of the range, or to a
    // distance from the start when one is given.
    void ScrollToFactor(float scrollPositionFactor, std::optional<float> position = std::nullopt);
    void UpdateCells(int unchangedCount, float scrollPositionFactor, std::optional<float> position);

    Ref<ScrollRect> scroll_;
    Ref<RectTransform> container_;
    std::vector<float> sizes_;
    // Start of each cell from the content's start; one more entry for the content's end.
    std::vector<float> offsets_;
    // Shown cells by data index.
    std::map<int, Ref<ListCell>> visible_;
    std::map<const ListCell*, std::vector<Ref<ListCell>>> pool_;
    // Items whose cells were bound after their sizes were asked, in binding order.
    std::vector<int> boundSinceSizes_;
    int made_ = 0;
    int firstShown_ = -1;
    int lastShown_ = -1;
    bool refreshing_ = false;
};

}  // namespace engine
