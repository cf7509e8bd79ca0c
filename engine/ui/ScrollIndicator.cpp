/*
 * Sizes and places a scroll handle from the scroll rect's view and content heights, reading them
 * afresh on each refresh.
 */
#include "engine/ui/ScrollIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ScrollIndicator::LateUpdate() { Refresh(); }

void ScrollIndicator::Refresh() {
    RectTransform* track = RectTransform::Of(GetGameObject());
    if (!Scroll || !Handle || !track) return;
    const float view = Scroll->ViewBounds().Height;
    const float content = Scroll->ContentBounds().Height;
    // The half unit of slack keeps rounding in the layout from showing a handle for content that
    // just fits.
    const bool scrolls = view > 0 && content > view + 0.5f;
    GameObject& handle = Handle->GetGameObject();
    if (handle.ActiveSelf() != scrolls) handle.SetActive(scrolls);
    if (!scrolls) return;
    const float length = track->Size().Y;
    // A track of 200 with a view of 100 over content of 400 gives a handle of 50. The inner
    // minimum keeps the clamp's lower bound from passing its upper one on a track shorter than
    // MinHandleLength.
    const float handleLength = std::clamp(length * view / content, std::min(MinHandleLength, length), length);
    // Vertical position 1 is the top of the content, where the handle starts.
    const float along = (1 - std::clamp(Scroll->VerticalNormalizedPosition(), 0.f, 1.f)) * (length - handleLength);
    Handle->SetAnchors({0, 1}, {1, 1});
    Handle->SetPivot({0.5f, 1});
    Handle->SetSizeDelta({Handle->SizeDelta().X, handleLength});
    Handle->SetAnchoredPosition({Handle->AnchoredPosition().X, -along});
}

}  // namespace engine
