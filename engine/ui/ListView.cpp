/*
 * Shows a long list with cells only for the items in view, moving a container inside a scroll rect
 * and reusing hidden cells. The delegate gives the count, the sizes and the bound cells; sizes_
 * and offsets_ hold the layout of all items, visible_ maps a data index to its shown cell, and
 * pool_ keeps hidden cells by template. ReloadData starts afresh, while UpdateCells keeps the
 * leading unchanged cells. Both set sizes, then offsets, then the scroll position, and then call
 * Refresh, which relies on that order to bind what is in view.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Clone.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void ListView::Awake() {
    GameObject& self = GetGameObject();
    RectTransform::Ensure(self);
    ScrollRect* scroll = self.GetComponent<ScrollRect>();
    if (!scroll) scroll = &self.AddComponent<ScrollRect>();
    scroll_ = scroll;
    bool vertical = Orientation == ListOrientation::Vertical;
    scroll->Vertical = vertical;
    scroll->Horizontal = !vertical;
    if (!scroll->Content) {
        RectTransform* view = scroll->Viewport ? scroll->Viewport.Get() : RectTransform::Of(self);
        GameObject& container = GetEngine().CreateObject("Container", &view->GetGameObject());
        RectTransform& rect = container.AddComponent<RectTransform>();
        if (vertical) {
            rect.SetAnchors({0, 1}, {1, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({0, 0});
        } else {
            rect.SetAnchors({0, 0}, {0, 1});
            rect.SetPivot({0, 0.5f});
            rect.SetSizeDelta({0, 0});
        }
        rect.SetAnchoredPosition({0, 0});
        scroll->Content = &rect;
    }
    container_ = scroll->Content;
    Ref<ListView> list(this);
    scroll->OnValueChanged.AddListener([list](Vector2) {
        if (ListView* live = list.Get()) live->Refresh();
    });
}

ScrollRect& ListView::Scroll() {
    assert(scroll_ && "a list view keeps its scroll rect");
    return *scroll_;
}

RectTransform& ListView::Container() {
    assert(container_ && "a list view keeps its container");
    return *container_;
}

float ListView::ViewportSize() const {
    if (!scroll_) return 0;
    Rect view = scroll_->ViewBounds();
    return Orientation == ListOrientation::Vertical ? view.Height : view.Width;
}

float ListView::ScrollSize() const {
    // offsets_ has one entry more than there are cells, the end of the last one. Three cells of 50
    // with Spacing 10 and both paddings 5 give 5, 65, 125, 175, so the content is 180 and a view
    // of 100 can scroll by 80.
    float content = offsets_.empty() ? 0 : offsets_.back() + PaddingEnd;
    return std::max(0.f, content - ViewportSize());
}

float ListView::ScrollPosition() const {
    if (!container_) return 0;
    Vector2 at = container_->AnchoredPosition();
    // Scrolling on moves a vertical container up (Y grows) and a horizontal one left (X falls),
    // hence the sign; the result is a distance from the start in both cases.
    return Orientation == ListOrientation::Vertical ? at.Y : -at.X;
}

void ListView::SetScrollPosition(float position) {
    if (!container_) return;
    position = std::clamp(position, 0.f, ScrollSize());
    Vector2 at = container_->AnchoredPosition();
    if (Orientation == ListOrientation::Vertical) at.Y = position; else at.X = -position;
    container_->SetAnchoredPosition(at);
    Refresh();
}

float ListView::NormalizedScrollPosition() const {
    float size = ScrollSize();
    return size <= 0 ? 0 : std::clamp(ScrollPosition() / size, 0.f, 1.f);
}

void ListView::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return;
    SetScrollPosition(offsets_[static_cast<std::size_t>(dataIndex)]);
}

ListCell* ListView::VisibleCell(int dataIndex) const {
    auto found = visible_.find(dataIndex);
    return found == visible_.end() ? nullptr : found->second.Get();
}

std::vector<ListCell*> ListView::VisibleCells() const {
    std::vector<ListCell*> cells;
    for (const auto& [index, cell] : visible_) {
        if (cell) cells.push_back(cell.Get());
    }
    return cells;
}

// Takes a hidden cell made from the same template, or copies the template when there is none.
// Pools are keyed by the template's address, so a template should stay alive as long as its cells
// do.
ListCell* ListView::GetCellView(const ListCell& cellTemplate) {
    auto& pool = pool_[&cellTemplate];
    while (!pool.empty()) {
        Ref<ListCell> cell = pool.back();
        pool.pop_back();
        if (!cell) continue;
        cell->GetGameObject().SetActive(true);
        return cell.Get();
    }
    GameObject* copy = CloneTree(cellTemplate.GetGameObject(), container_ ? &container_->GetGameObject() : &GetGameObject());
    if (!copy) return nullptr;
    ListCell* cell = nullptr;
    for (std::size_t i = 0; i < copy->ComponentCount() && !cell; ++i) {
        auto* candidate = dynamic_cast<ListCell*>(&copy->GetComponentAt(i));
        if (candidate && typeid(*candidate) == typeid(cellTemplate)) cell = candidate;
    }
    if (!cell) {
        Debug::LogWarning("A list cell template lost its cell component when copied; register its type", &cellTemplate);
        GetEngine().Destroy(*copy);
        return nullptr;
    }
    cell->origin_ = &cellTemplate;
    ++made_;
    return cell;
}

// Hides a cell and files it under its template for GetCellView. The caller must take it out of
// visible_ itself, or the same cell could be both listed as shown and handed out again.
void ListView::Recycle(ListCell& cell) {
    cell.DataIndex = -1;
    cell.CellIndex = -1;
    cell.GetGameObject().SetActive(false);
    pool_[cell.origin_].push_back(&cell);
}

// Needs offsets_ and sizes_ up to date for dataIndex. The cell stretches across the list and hangs
// from the start edge, so a vertical offset of 65 becomes Y -65.
void ListView::Place(ListCell& cell, int dataIndex) {
    RectTransform& rect = RectTransform::Ensure(cell.GetGameObject());
    float offset = offsets_[static_cast<std::size_t>(dataIndex)];
    float size = sizes_[static_cast<std::size_t>(dataIndex)];
    if (Orientation == ListOrientation::Vertical) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, -offset});
        rect.SetSizeDelta({0, size});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetAnchoredPosition({offset, 0});
        rect.SetSizeDelta({size, 0});
    }
}

void ListView::ComputeOffsets(std::size_t first) {
    // The same sums in the same order as a full pass, so both give equal offsets.
    const std::size_t count = sizes_.size();
    first = std::min(first, count);
    offsets_.resize(first);
    float at = PaddingStart;
    // Resumes after the last kept entry, so the entries before first must already be right.
    // Spacing is added only when another cell follows, which leaves no gap after the last one.
    if (first > 0) at = offsets_[first - 1] + (sizes_[first - 1] + (first < count ? Spacing : 0));
    for (std::size_t i = first; i < count; ++i) {
        offsets_.push_back(at);
        at += sizes_[i] + (i + 1 < count ? Spacing : 0);
    }
    offsets_.push_back(at);
}

// Resizes the container before placing it. A kept position wins over the factor and is clamped to
// the new length; otherwise a factor of 0.5 with 80 to scroll gives 40. Callers must call Refresh
// afterwards.
void ListView::ScrollToFactor(float scrollPositionFactor, std::optional<float> kept) {
    float contentSize = offsets_.back() + PaddingEnd;
    Vector2 delta = container_->SizeDelta();
    if (Orientation == ListOrientation::Vertical) delta.Y = contentSize; else delta.X = contentSize;
    container_->SetSizeDelta(delta);
    if (scroll_) scroll_->StopMovement();
    float position = kept ? std::clamp(*kept, 0.f, ScrollSize()) : std::clamp(scrollPositionFactor, 0.f, 1.f) * ScrollSize();
    Vector2 anchored = container_->AnchoredPosition();
    if (Orientation == ListOrientation::Vertical) anchored.Y = position; else anchored.X = -position;
    container_->SetAnchoredPosition(anchored);
}

void ListView::ReloadData(float scrollPositionFactor) {
    if (!container_) return;
    for (auto& [index, cell] : visible_) {
        if (cell) Recycle(*cell);
    }
    visible_.clear();
    // Forgetting the shown range makes Refresh bind again even when the new range has the same
    // numbers.
    firstShown_ = lastShown_ = -1;
    boundSinceSizes_.clear();
    sizes_.clear();
    int count = Delegate ? std::max(0, Delegate->GetNumberOfCells(*this)) : 0;
    sizes_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) sizes_.push_back(std::max(0.f, Delegate->GetCellViewSize(*this, i)));
    ComputeOffsets(0);
    ScrollToFactor(scrollPositionFactor);
    Refresh();
}

void ListView::UpdateData(int unchangedCount, float scrollPositionFactor) {
    UpdateCells(unchangedCount, scrollPositionFactor, std::nullopt);
}

void ListView::UpdateDataAt(int unchangedCount) { UpdateCells(unchangedCount, 0, ScrollPosition()); }

void ListView::UpdateCells(int unchangedCount, float scrollPositionFactor, std::optional<float> position) {
    if (!container_) return;
    const int count = Delegate ? std::max(0, Delegate->GetNumberOfCells(*this)) : 0;
    // Capped by both the old and the new count: with 10 cells before, 7 now and unchangedCount 9,
    // kept is 7.
    const int kept = std::clamp(unchangedCount, 0, std::min(count, NumberOfCells()));
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (it->first >= kept || !it->second) {
            if (it->second) Recycle(*it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    sizes_.resize(static_cast<std::size_t>(kept));
    std::size_t moved = sizes_.size();
    // A delegate may learn a cell's real size only by binding it. This asks again for cells bound
    // since their sizes were taken and leaves in moved the lowest index whose size changed.
    auto askAgain = [&](std::size_t from) {
        for (std::size_t k = from; k < boundSinceSizes_.size(); ++k) {
            const int index = boundSinceSizes_[k];
            if (index >= static_cast<int>(sizes_.size())) continue;
            const auto at = static_cast<std::size_t>(index);
            const float size = std::max(0.f, Delegate->GetCellViewSize(*this, index));
            if (size != sizes_[at]) {
                sizes_[at] = size;
                moved = std::min(moved, at);
            }
        }
    };
    if (Delegate) askAgain(0);
    boundSinceSizes_.clear();
    for (int i = kept; i < count; ++i) sizes_.push_back(std::max(0.f, Delegate->GetCellViewSize(*this, i)));
    if (position && Delegate) {
        // New items out of view measure themselves in a cell bound for it and hidden again.
        for (int i = kept; i < count; ++i) {
            ListCell* cell = Delegate->GetCellView(*this, i, 0);
            if (!cell) continue;
            if (!cell->origin_) cell->origin_ = cell;
            // Recycled straight away, so that one pooled cell can serve to measure the new items
            // in turn.
            Recycle(*cell);
            sizes_[static_cast<std::size_t>(i)] = std::max(0.f, Delegate->GetCellViewSize(*this, i));
        }
    }
    // Starts one cell early because the gap after the last kept cell depends on whether another
    // follows it.
    std::size_t first = std::min(moved, kept > 0 ? static_cast<std::size_t>(kept - 1) : 0);
    // Each round binds only cells that were not shown yet, so this ends; the bound is
    // a guard against a delegate whose sizes never settle.
    for (int round = 0; round <= count; ++round) {
        ComputeOffsets(first);
        for (const auto& [index, cell] : visible_) {
            if (cell && static_cast<std::size_t>(index) >= first) Place(*cell, index);
        }
        ScrollToFactor(scrollPositionFactor, position);
        firstShown_ = lastShown_ = -1;
        const std::size_t boundBefore = boundSinceSizes_.size();
        Refresh();
        // The value sizes_.size() stands for no change; only cells bound in this round are asked.
        moved = sizes_.size();
        if (Delegate) askAgain(boundBefore);
        if (moved == sizes_.size()) break;
        first = moved;
    }
    boundSinceSizes_.clear();
}

void ListView::Refresh() {
    // A scroll event raised while the delegate binds a cell would call Refresh again; the flag
    // keeps that inner call from changing visible_ in the middle of the loops.
    if (refreshing_ || !container_ || sizes_.empty()) return;
    refreshing_ = true;
    float start = ScrollPosition();
    float end = start + ViewportSize();
    // First cell that ends after the view's start, last that begins before its end.
    auto first = std::upper_bound(offsets_.begin(), offsets_.end() - 1, start,
                                  [this](float value, const float& offset) {
                                      std::size_t i = static_cast<std::size_t>(&offset - offsets_.data());
                                      return value < offset + sizes_[i];
                                  });
    int firstIndex = static_cast<int>(first - offsets_.begin());
    auto last = std::upper_bound(offsets_.begin(), offsets_.end() - 1, end);
    // With offsets 5, 65, 125 and cells of 50, a view from 60 to 160 skips cell 0, which ends at
    // 55, and gives cells 1 to 2.
    int lastIndex = static_cast<int>(last - offsets_.begin()) - 1;
    firstIndex = std::clamp(firstIndex, 0, NumberOfCells() - 1);
    // A last index of firstIndex - 1 stands for an empty range, as when the view lies wholly in a
    // gap; the loop below then binds nothing.
    lastIndex = std::clamp(lastIndex, firstIndex - 1, NumberOfCells() - 1);
    if (firstIndex == firstShown_ && lastIndex == lastShown_) {
        refreshing_ = false;
        return;
    }
    // Recycling comes before binding, so cells that left the view can serve the items coming in.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (it->first < firstIndex || it->first > lastIndex || !it->second) {
            if (it->second) Recycle(*it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    int cellIndex = 0;
    for (int i = firstIndex; i <= lastIndex; ++i, ++cellIndex) {
        if (visible_.contains(i) || !Delegate) continue;
        ListCell* cell = Delegate->GetCellView(*this, i, cellIndex);
        if (!cell) continue;
        // Set after the delegate has returned, so a delegate must use the index it is given and
        // not the cell's DataIndex.
        cell->DataIndex = i;
        cell->CellIndex = cellIndex;
        if (!cell->origin_) cell->origin_ = cell;
        Place(*cell, i);
        cell->GetGameObject().SetAsLastSibling();
        visible_[i] = cell;
        boundSinceSizes_.push_back(i);
    }
    firstShown_ = firstIndex;
    lastShown_ = lastIndex;
    refreshing_ = false;
}

// Catches changes that send no scroll event, such as a resized view; an unchanged range returns
// early.
void ListView::LateUpdate() { Refresh(); }

}  // namespace engine
